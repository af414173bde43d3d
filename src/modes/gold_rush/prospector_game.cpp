/*
 * Takes a Gold Rush level from its offer to its payment. StartGame puts up the start panel, a tap
 * on it runs init, and init builds a Play whose hooks call update on each clock frame. A separate
 * timer feeds dirt into the field, and taps dig it out. CashinGoldFunc ends the level, called by
 * the player's button or by update. InGame gates digging, payment and the reading of the clock,
 * while Play lives on until clearLevel.
 */
#include "modes/gold_rush/prospector_game.h"
#include "state/levels.h"

#include "platform/display/timeline.h"
#include "platform/numbers.h"

#include <utility>

namespace kestrow {
namespace {

// A nugget's size names both its bin's mark and its sound.
std::string sizeOf(gold::Kind nugget) {
    return nugget == gold::Kind::Gold1 ? "Big" : nugget == gold::Kind::Gold2 ? "Med" : "Small";
}

} // namespace

ProspectorGame::Play::Play(const Assets& assets, Node& screen, int level)
    : field(level),
      view(assets, screen["Field"]),
      binMarks(screen["Outlines"], assets.make("ProspectBinMarks")),
      cashingold(screen["Controls"], assets.make("CashinGold", "cashingold")) {
    view.follow(field.world());
}

ProspectorGame::ProspectorGame(Context& context)
    : ModeScreen(context, "ProspectorGame", "prospectorgame"),
      dirtTimer(context.clock, gold::ProspectorArrays::DropSchedule{}.interval, [this] { DirtDropfunc(); }) {}

void ProspectorGame::everyFrame() {
    // The exchange takes the flag down as it reads it, so one request makes one offer.
    if (std::exchange(LevelStartFlag, false))
        StartGame();
    if (InGame)
        currentTime = context.clock.milliseconds();
}

void ProspectorGame::handleDeactivate() {
    dirtTimer.stop();
    // A zero timestep holds a level in play still even if update goes on being called.
    timestep = 0;
}

void ProspectorGame::handleActivate() {
    // A timer restarted after the last drop ticks once more, drops nothing and is stopped again by
    // DirtDropfunc.
    if (InGame)
        dirtTimer.start();
    timestep = gold::Timestep;
}

void ProspectorGame::clearLevel() {
    // Connections go before the panels they listen to. Play keeps the same order by itself, since
    // hooks is its last member and is destroyed first.
    offerHooks.clear();
    startPanel.reset();
    tutorialscreen3.reset();
    dirtTimer.stop();
    play.reset();
    clip["Outlines"].visible = false;
}

void ProspectorGame::StartGame() {
    clearLevel();
    level = context.selection.ProspectorStageSelectValue;

    startPanel = Piece(clip["Controls"], context.assets.make("StartProspectLevel"));
    startPanel["StageID"].setText("Stage " + std::to_string(level));
    offerHooks += startPanel["ClickHere"].released.connect([this] { init(); });

    if (level == 1) {
        tutorialscreen3 = Piece(clip["Controls"], context.assets.make("TutorialScreen3", "tutorialscreen3"));
        offerHooks += tutorialscreen3->pressed.connect([this] { tutorialscreen3.reset(); });
    }
}

void ProspectorGame::init() {
    clearLevel();
    context.audio.play("WhipCrack");
    context.console.debug("Stage Value is " + std::to_string(level));
    context.console.debug("Stage Type is " + std::to_string(gold::ProspectorArrays::groupOf(level)));

    play.emplace(context.assets, *clip, level);
    play->hooks += context.clock.everyFrame.connect([this] { update(); });
    play->hooks += context.stage.root().released.connect([this] { tapField(); });
    play->hooks += play->cashingold->released.connect([this] { CashinGoldFunc(); });
    clip["Outlines"].visible = true;

    InGame = true;
    startTime = currentTime = context.clock.milliseconds();
    timestep = gold::Timestep;
    // The timer was made with the default interval, so the level's own is set before it starts.
    dirtTimer.setPeriod(play->field.dropInterval());
    dirtTimer.start();
}

// Reads allIn before the field moves, so a third nugget that lands in this call leaves it false
// until the next. CashinGoldFunc must leave play in place, because the view still follows the
// field afterwards.
void ProspectorGame::update() {
    // Deactivation freezes only a level that is still in play.
    // The level cashes in on the frame after the last nugget came in.
    const bool allIn = play->field.goldSifted() == gold::NuggetCount;
    for (const gold::Kind nugget : play->field.update(InGame ? timestep : gold::Timestep)) {
        // A Gold2 nugget plays "GoldRushCorrectMed" and runs the mark "Med".
        context.audio.play("GoldRushCorrect" + sizeOf(nugget));
        play->binMarks[sizeOf(nugget)].timeline().play();
    }
    if (allIn)
        CashinGoldFunc();
    play->view.follow(play->field.world());
}

void ProspectorGame::tapField() {
    const Point point = clip->fromStage(context.stage.pointer());
    if (!InGame || !play->field.dig(point))
        return;
    context.audio.play("ExplodeSFX");
    play->view.follow(play->field.world());
    play->view.raiseDust(point);
}

void ProspectorGame::DirtDropfunc() {
    play->field.dropDirt(context.random);
    if (!play->field.dropsLeft())
        dirtTimer.stop();
}

void ProspectorGame::CashinGoldFunc() {
    // Once three nuggets are in, update calls this on each later frame too, so payment has to
    // depend on InGame.
    if (!InGame)
        return;
    dirtTimer.stop();

    GameState& state = context.state;
    const gold::Field& field = play->field;
    state.counter(Award::GoldRushDirtDestroyed) += field.dirtDestroyed();
    const FindsReward reward =
        payFinds(state, diamondsOn(state, {Family::GoldRush, level}), level, field.goldSifted());
    // Two diamonds log C and then B. The index must stay below 3.
    for (int reached = 0; reached < reward.diamonds; ++reached)
        context.console.debug(std::string("You Get an ") + "CBA"[reached]);

    finishLevel(
        {.rank = reward.rank,
         .diamonds = reward.diamonds,
         .lines = {{{"Dirt Destroyed", std::to_string(field.dirtDestroyed())},
                    {"Time Taken(Secs)", decimal(static_cast<double>(currentTime - startTime) / 1000)},
                    {"Gold Collected", std::to_string(reward.gold)}}},
         .tips = TipTable::GoldRushTips});
}

} // namespace kestrow
