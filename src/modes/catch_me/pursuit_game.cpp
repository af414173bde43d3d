/*
 * Runs a level of the chase: presses, frames and two timers change the Chase, and the Field is
 * then told what to show. The level is built on the first frame after LevelStartFlag is raised,
 * and its blocks stand still until the first press on a tile. Hits, the end of the round and the
 * end of a burst are looked for once a frame in playFrame, not where they are caused. InGame
 * guards the presses and the frame work, as these use the level without testing that it exists.
 */
#include "modes/catch_me/pursuit_game.h"
#include "state/levels.h"

#include <utility>

namespace kestrow {
namespace {

constexpr double DodgePeriod = 5000;
constexpr int Taunts = 3;

} // namespace

// The field keeps a reference to the chase beside it, so the chase is declared first and a Level
// must stay where it was built.
PursuitGame::Level::Level(Context& context, Node& parent, const catch_me::StageEntry& stage)
    : chase(stage),
      field(context, parent, chase),
      devilRoams(context.selection.PursuitStageSelectType >= 1) {}

PursuitGame::PursuitGame(Context& context)
    : ModeScreen(context, "PursuitGame", "pursuitgame"),
      tileTimer(context.clock, 2000, [this] { AdvanceBlocks(); }),
      devildodgeTimer(context.clock, DodgePeriod, [this] { DevilDodge(); }) {
    LevelStartFlag = true;
}

void PursuitGame::everyFrame() {
    if (std::exchange(LevelStartFlag, false))
        StartGame();
    // A pause holds the timers only: a burst of taps runs out beneath it.
    if (InGame)
        playFrame();
}

// The devil's teleports go on while the player is away.
void PursuitGame::handleDeactivate() {
    tileTimer.stop();
}

void PursuitGame::handleActivate() {
    startTimers();
}

// The timers stop first because their handlers reach into the level.
void PursuitGame::clearLevel() {
    stopTimers();
    level.reset();
}

void PursuitGame::StartGame() {
    clearLevel();
    level.emplace(context, clip["Level"],
                  stages.PursuitArraySelection(context.selection.PursuitStageSelectValue));
    level->hooks += level->field.tilePressed.connect([this](Cell cell) { TileClicked(cell); });
    level->hooks += level->field.devilPressed.connect([this] { DevilClicked(); });
    tileTimer.setPeriod(level->chase.blockPeriod);
    // Must precede startTimers, which does nothing outside a game. At this point only the dodge
    // timer can start, as no tile has been pressed.
    InGame = true;
    startTimers();
}

void PursuitGame::playFrame() {
    catch_me::Chase& chase = level->chase;
    // A hero hit on row 0 is left on row -1 for the rest of that frame. He is brought back here,
    // before the tiles around him are lit and the blocks tested again.
    chase.pushOut();
    level->field.showHero();
    level->field.showReach();
    if (chase.takeHit()) {
        context.audio.play("JG1");
        level->field.showHit();
    }
    if (chase.over())
        RoundOver();
    if (chase.burstEnds())
        defendDevil();
}

void PursuitGame::TileClicked(Cell cell) {
    if (!InGame)
        return;
    // The first press sets the blocks going even if the step itself is refused.
    if (!std::exchange(level->TileTimerStarted, true)) {
        tileTimer.start();
        level->field.removeStartPanel();
    }
    const Cell from = level->chase.hero;
    if (level->chase.stepTo(cell)) {
        context.audio.play("Tivv");
        level->field.showStep(from);
    }
}

void PursuitGame::DevilClicked() {
    if (!InGame)
        return;
    level->chase.tapDevil();
    context.audio.play("DH");
    context.audio.play("DG3");
    level->field.showTap();
}

void PursuitGame::AdvanceBlocks() {
    level->chase.AdvanceBlocks();
    level->field.showAdvance();
}

void PursuitGame::defendDevil() {
    context.audio.play("DT" + std::to_string(context.random.RandomNumber(1, Taunts)));
    const int oldPeriod = level->chase.blockPeriod;
    // Comes before the dodge, so that the ghost stays on the cell that the devil is about to
    // leave.
    level->chase.defend();
    DevilDodge();
    // Setting a period begins the interval anew, which must not go on delaying blocks at their top speed.
    if (level->chase.blockPeriod != oldPeriod)
        tileTimer.setPeriod(level->chase.blockPeriod);
}

void PursuitGame::DevilDodge() {
    level->chase.DevilDodge(context.random);
    context.audio.play("DL");
    level->field.showDodge();
}

void PursuitGame::RoundOver() {
    stopTimers();
    const RankStep& earned = level->chase.rank();
    GameState& state = context.state;
    raiseDiamonds(state, diamondsOn(state, {Family::CatchMe, level->chase.stage.number}), earned.diamonds);
    finishLevel({.rank = earned.rank,
                 .diamonds = earned.diamonds,
                 .lines = {{{"Blocks Destroyed", ""}, {"Minerals Collected", ""}, {"Gold Alchemized", ""}}}});
}

// Starting, resuming and coming back to the screen all pass through here. The level's own flags
// tell which timers belong, and stopTimers leaves them alone, so the same set starts again.
void PursuitGame::startTimers() {
    if (!InGame || Paused)
        return;
    if (level->devilRoams)
        devildodgeTimer.start();
    if (level->TileTimerStarted)
        tileTimer.start();
}

void PursuitGame::stopTimers() {
    tileTimer.stop();
    devildodgeTimer.stop();
}

} // namespace kestrow
