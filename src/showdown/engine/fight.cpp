/*
 * Joins the rules of a battle to the screen. Touches go through PlayerPhase and the enemies'
 * actions come from EnemyPhase; both report by signals, upon which playCues empties the battle's
 * queue of cues into views, effects and sound. Dialogue runs beside this: tell begins a segment,
 * and the events that come of beginning or advancing go to carryOut. When a side has no units
 * left, everyFrame calls BattleFinished, and the FightEnd event then completes the fight, at once
 * if it is outside the story.
 */
#include "showdown/engine/fight.h"
#include "state/levels.h"

#include "showdown/rules/resolution.h"
#include "showdown/rules/rewards.h"
#include "showdown/rules/set_up.h"

#include <utility>

namespace kestrow::showdown {
namespace {

constexpr double AmbushSeconds = 1;
constexpr double GuestSeconds = 2;

// End Turn lies over these two tiles, and moves to the top of the stage when somebody stands there.
constexpr std::array<Cell, 2> UnderEndTurn{{{0, BoardRows - 1}, {1, BoardRows - 1}}};
constexpr double EndTurnLow = 750;
constexpr double EndTurnHigh = 0;

// Merges the lambdas into one overload set, from which std::visit picks by the cue's type. A cue
// type that no lambda takes does not compile.
template <typename... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template <typename... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

} // namespace

Fight::Fight(Context& context, Node& layer, BoardView& board, const BattleRecord& record,
             std::span<const std::size_t> team)
    : context(context),
      board(board),
      story(record.key <= LastStoryBattle),
      battle(setUpBattle(record, team, context.state)),
      field(layer, context.assets.make("BattleField")),
      endturn(field["endturn"]),
      effects(context.assets, context.console, field["Debris"], field["Effects"]),
      player(context, battle, field["Menus"]),
      enemies(battle, context.clock, context.random, context.console),
      dialogue(context.assets, context.console, record.key),
      dialoguebox(context.assets, field["dialoguebox"]) {
    board.placeBlocks(record);
    for (Unit& unit : battle.CharBattlearray)
        views.try_emplace(unit.slot, context, field["Units"], unit);
    hookControls();

    // The lesson must stand before the opening dialogue begins, since carryOut drops a
    // TutorialStep event when there is no lesson.
    if (record.key == TutorialBattle && diamondsOn(context.state, {Family::Story, 1}) < 1)
        tutorial.emplace(context, field["Lesson"], battle,
                         Tutorial::Controls{board, player.menus(), views.at(0).node(), endturn});
    tell(BattleDialogue::Opening);
}

void Fight::hookControls() {
    // The handlers keep a reference to the unit, so the elements of CharBattlearray must not move
    // while the fight lasts.
    for (Unit& unit : battle.CharBattlearray)
        hooks += views.at(unit.slot).node().pressed.connect([this, &unit] { player.pressUnit(unit); });
    hooks += board.pressed.connect([this](Cell cell) { pressTile(cell); });
    hooks += endturn.released.connect([this] { EndTurnFunc(); });
    hooks += dialoguebox.advanced.connect([this] { carryOut(dialogue.advance()); });

    hooks += player.acted.connect([this](Action action) { afterPlayerAction(action); });
    hooks += enemies.acted.connect([this] { playCues(); });
    hooks += enemies.ended.connect([this] { tell(battle.TurnCount); });

    // Every touch ends at the root, so a second one in the same frame finds the controls up to date.
    hooks += context.stage.root().pressed.connect([this] { show(); });
    hooks += context.stage.root().released.connect([this] { show(); });
}

void Fight::everyFrame() {
    // The end is declared only while TurnOver is clear, and BattleFinished sets it, which keeps
    // the end from being declared twice. With both sides empty the player wins.
    if (!battle.TurnOver && (battle.TeamDevilCount() == 0 || battle.TeamJesseCount() == 0))
        BattleFinished(battle.TeamDevilCount() == 0);
    effects.sweep();
    show();
    dialoguebox.countFrame();
}

void Fight::pressTile(Cell cell) {
    if (player.aiming() && !(tutorial && tutorial->locks(*player.aiming(), cell)))
        player.pressTile(cell);
}

void Fight::afterPlayerAction(const Action& action) {
    playCues();
    if (action.isMove() || action.isAttack())
        endturn.y =
            battle.unitAt(UnderEndTurn[0]) || battle.unitAt(UnderEndTurn[1]) ? EndTurnHigh : EndTurnLow;
}

void Fight::EndTurnFunc() {
    // Leaves no selected unit or aimed action behind while the enemies act.
    player.standDown();
    enemies.begin();
}

void Fight::BattleFinished(bool won) {
    context.console.debug(won ? "Jesse Won!" : "Jesse Lost!");
    battle.TurnOver = true;
    player.standDown();
    if (tutorial)
        tutorial->finish();
    if (story)
        tell(won ? BattleDialogue::Victory : BattleDialogue::Defeat);
    else
        carryOut(DialogueEvent::FightEnd);
}

void Fight::tell(int turnKey) {
    // The box goes up before the segment begins, because the first event may be GuestEnters, which
    // can lower it again.
    dialoguebox.standHigh();
    carryOut(dialogue.begin(turnKey));
}

void Fight::carryOut(DialogueEvent event) {
    switch (event) {
    case DialogueEvent::None: break;
    case DialogueEvent::FightEnd: FightComplete = true; break;
    case DialogueEvent::TutorialStep:
        if (tutorial)
            tutorial->afterDialogue();
        break;
    case DialogueEvent::Ambush:
        springAmbush(battle);
        for (const Unit& unit : battle.CharBattlearray)
            if (unit.isEnemy())
                views.at(unit.slot).fadeIn(AmbushSeconds);
        playCues();
        break;
    case DialogueEvent::GuestEnters:
        // The guest has to be in the battle first, for his cell is read below. His view was built
        // with the others in the constructor; views.at would throw for a slot without one.
        bringInGuest(battle);
        views.at(GuestSlot).fadeIn(GuestSeconds);
        // He is introduced as he appears, so the box does not stand over him.
        dialoguebox.keepClearOf(board.tile(battle.unit(GuestSlot).cell).stageBounds());
        break;
    }
}

void Fight::playCues() {
    const Overloaded play{
        [this](const cue::Number& number) {
            views.at(number.slot).floatNumber(number);
            // Numbers that come while TurnOver is set still float, but are not counted in the
            // player's state.
            if (!battle.TurnOver)
                countNumber(context.state, number);
        },
        [this](const cue::Sparkles& sparkles) {
            effects.StatsFXAnimation(battle.unit(sparkles.slot).cell, sparkles.stat, sparkles.rising);
        },
        [this](const cue::Debris& debris) { effects.DebrisAnimation(debris.cell); },
        [this](const cue::TrapSprung& trap) { effects.TrapTriggeredFadeIn(trap.cell); },
        [this](const cue::Vanish& vanish) {
            // The unit arrives only when the view calls back, and whatever cues the arrival adds
            // need a playCues of their own.
            views.at(vanish.slot).vanish([this, vanish] {
                arrive(battle, battle.unit(vanish.slot));
                playCues();
            });
        },
        [this](const cue::Blink& blink) { views.at(blink.slot).blink(); },
        [this](const cue::Spin& spin) { views.at(spin.slot).spin(); },
        [this](const cue::Fall& fall) {
            views.at(fall.slot).fall();
            if (battle.unit(fall.slot).isEnemy())
                context.console.debug(std::to_string(battle.TeamDevilCount()));
            else
                enemies.replan();
        },
        [this](const cue::Sound& sound) { context.audio.play(sound.symbol); },
    };
    // The queue is emptied before it is played, so cues added meanwhile wait for another call and
    // do not change the list being walked.
    for (const Cue& next : std::exchange(battle.cues, {}))
        std::visit(play, next);
}

void Fight::show() {
    // Comes first because it may drop the selection, on which the marks, the focus and End Turn
    // below depend.
    player.show();
    board.showGround(battle);
    if (player.aiming())
        board.mark(battle, *player.selected(), *player.aiming());
    else
        board.unmark();

    for (const Unit& unit : battle.CharBattlearray) {
        UnitView& view = views.at(unit.slot);
        view.show(focusOn(unit));
        view.node().touchable = !dialogue.running() && player.takesTouches(unit);
    }

    const bool undecided = battle.TeamJesseCount() > 0 && battle.TeamDevilCount() > 0;
    field["phasetext"].visible = battle.TurnOver && undecided;
    endturn.visible = !battle.TurnOver && undecided && !player.selected() && !dialogue.running();
    dialoguebox.show(dialogue);
    // Comes last because the lesson overrides visibility set above, End Turn's included.
    if (tutorial)
        tutorial->show();
}

UnitView::Focus Fight::focusOn(const Unit& unit) const {
    if (&unit == player.selected() || (&unit == player.inspected() && !battle.TurnOver))
        return UnitView::Focus::Selected;
    return &unit == enemies.actor() ? UnitView::Focus::Acting : UnitView::Focus::None;
}

} // namespace kestrow::showdown
