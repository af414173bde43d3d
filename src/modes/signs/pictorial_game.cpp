/*
 * Plays a level of Signs as a series of rounds. RiverGrid draws a sign and builds its `pieces`,
 * StartGame starts the clock, and taps go through `round` to the blocks. The sign panel or the end
 * of the time opens the choice menu, whose answer starts a short wait that everyFrame counts.
 * After it comes the next round or, after the last, RoundOver. `round` and `pieces` are replaced
 * each round, while `tally` runs through the level.
 */
#include "modes/signs/pictorial_game.h"
#include "state/levels.h"

namespace kestrow {

namespace {

constexpr int AnswerFrames = 49;

} // namespace

PictorialGame::PictorialGame(Context& context)
    : ModeScreen(context, "PictorialGame", "pictorialgame"),
      board(clip["Board"]),
      gameTimer(context.clock, 1000, [this] { --round.TimeRemainingPict; }) {}

void PictorialGame::everyFrame() {
    if (LevelStartFlag)
        LevelStart();
    if (!pieces) {
        pan.reset();
        return;
    }
    showCounts();
    if (pieces->dig)
        pieces->dig->everyFrame();
    // timeUp clears InGame through stopPlay, so this fires once a round although the time stays at
    // 0.
    if (InGame && round.TimeRemainingPict <= 0)
        timeUp();
    if (pan)
        pan->dragging();
    // Comes last because it may replace `pieces` with those of the next round.
    if (pieces->ChoiceMenuLimiter)
        waitAfterAnswer();
}

// The pan is not touched here; everyFrame drops it once it finds no `pieces`.
void PictorialGame::clearLevel() {
    gameTimer.stop();
    pieces.reset();
    tally = {};
}

void PictorialGame::LevelStart() {
    LevelStartFlag = false;
    stage = context.selection.PicStageSelectValue;
    if (pan)
        pan->letGo();
    RiverGrid();
}

void PictorialGame::RiverGrid() {
    const int picture = context.random.RandomNumber(1, signs::pictureCount(stage));
    context.console.debug("Stage Value is " + std::to_string(stage));
    const auto record = signs::PictorialArraySelection(stage, picture);
    if (!record) {
        ExitGame();
        return;
    }
    round = {
        .RandomGridValue = picture, .TapsRemainingPict = record->turns, .TimeRemainingPict = record->seconds};
    // The assignment takes the last round's pieces off the screen before BlockGrid adds the new
    // ones.
    pieces = std::make_unique<Pieces>();
    BlockGrid(record->grid);

    pieces->timeremaining = showPanel("TimeRemaining", "timeremaining");
    pieces->tapsremaining = showPanel("TapsRemaining", "tapsremaining");
    showCounts();

    const Piece& panel = pieces->startpictlevel = showPanel("StartPictLevel", "startpictlevel");
    panel["StageID"].setText("Stage " + std::to_string(stage));
    // Guesses goes up when a choice menu opens, so after two menus this reads Round 3.
    panel["RoundID"].setText("Round " + std::to_string(tally.Guesses + 1));
    pieces->hooks += panel["ClickHere"].pressed.connect([this] { StartGame(); });
    StoryProgresser();
}

// Shows only the site that fits the sign's size, such as Site6 for a side of 6, and lays the
// blocks on the board.
void PictorialGame::BlockGrid(const signs::SignGrid& grid) {
    board.moveTo({0, 0});
    for (const NodePtr& site : board["Sites"].children())
        site->visible = site->name == "Site" + std::to_string(grid.side());
    pieces->dig.emplace(context, board, grid, [this](Cell cell) { BlockClicked(cell); });
    // River Rush's first level, not Signs' own, on purpose: the glow is a beginner's hint in both modes, and
    // goes once that level holds a diamond.
    if (diamondsOn(context.state, {Family::RiverRush, 1}) < 1)
        pieces->dig->glowFirstBlock();
}

void PictorialGame::StoryProgresser() {
    pieces->tutorialscreen4.reset();
    // The count goes up on every call, whatever the stage. From 0, the first call in stage 1 shows
    // the page; the press on it makes the count 2 and only takes the page away.
    if (++TutorialCount == 1 && stage == 1) {
        pieces->tutorialscreen4 = showPanel("TutorialScreen4", "tutorialscreen4");
        pieces->hooks += pieces->tutorialscreen4->pressed.connect([this] { StoryProgresser(); });
    }
}

void PictorialGame::StartGame() {
    InGame = true;
    pieces->startpictlevel.reset();
    pieces->interpretsign = showPanel("InterpretSign", "interpretsign");
    pieces->hooks += pieces->interpretsign->pressed.connect([this] {
        AddPicSelectMenu();
        context.audio.play("Tivv");
    });
    if (!pan)
        pan.emplace(context.stage, *clip, board, board["BG"]);
    // Needs InGame to be set already, or the clock would not start.
    runClock();
    context.audio.play("WhipCrack");
}

void PictorialGame::BlockClicked(Cell cell) {
    if (!InGame)
        return;
    switch (round.tap(cell)) {
    case signs::Round::Tap::Ignored: break;
    case signs::Round::Tap::Selected:
        pieces->dig->select(cell);
        context.audio.play("SignSelectSFX");
        break;
    case signs::Round::Tap::Smashed:
        // Counts over the whole level for the results, unlike the turns left in `round`, which
        // start afresh with each sign.
        ++tally.TurnsUsed;
        pieces->dig->smash(cell);
        context.audio.play("SmashSFX");
        break;
    }
}

void PictorialGame::timeUp() {
    stopPlay();
    pieces->timeupnotice = showPanel("TimeUpNotice", "timeupnotice");
    pieces->hooks += pieces->timeupnotice->released.connect([this] {
        AddPicSelectMenu();
        pieces->timeupnotice.reset();
    });
}

// Reached from the sign panel or from the time-up notice. In the second case play has already
// stopped, and stopping it again changes nothing.
void PictorialGame::AddPicSelectMenu() {
    stopPlay();
    ++tally.Guesses;
    pieces->pictorialchoicemenu.emplace(context, clip["Panels"], stage, round.RandomGridValue,
                                        [this](bool right) { takeAnswer(right); });
}

void PictorialGame::takeAnswer(bool right) {
    if (right)
        ++tally.CorrectPicCount;
    // The last sign stays, under the results.
    if (tally.Guesses < signs::RoundsPerLevel)
        pieces->dig.reset();
    // An optional that holds 0 still tests as true, so this is what sets off the wait in
    // everyFrame.
    pieces->ChoiceMenuLimiter = 0;
}

void PictorialGame::waitAfterAnswer() {
    // Goes from 0 to 1 on the first call and lets the 49th through, so the mark stays in view
    // until then.
    if (++*pieces->ChoiceMenuLimiter < AnswerFrames)
        return;
    pieces->ChoiceMenuLimiter.reset();
    // The menu goes here and not in takeAnswer, which runs inside the menu's own callback.
    pieces->pictorialchoicemenu.reset();
    if (tally.Guesses < signs::RoundsPerLevel)
        RiverGrid();
    else
        RoundOver();
}

void PictorialGame::RoundOver() {
    const FindsReward reward = signs::payLevel(context.state, stage, tally.CorrectPicCount);
    // The blocks are still there because takeAnswer keeps them after the last guess; only the
    // frame around the selected one is hidden.
    pieces->dig->deselect();
    finishLevel({.rank = reward.rank,
                 .diamonds = reward.diamonds,
                 .lines = {{{"Signs Deciphered", std::to_string(tally.CorrectPicCount)},
                            {"Turns Used", std::to_string(tally.TurnsUsed)},
                            {"Gold Collected", std::to_string(reward.gold)},
                            {}}},
                 .tips = TipTable::SignsTips});
}

// Panels have a layer of their own, so that a round that is built during a pause stays under the overlay.
Piece PictorialGame::showPanel(std::string_view symbol, std::string name) {
    return {clip["Panels"], context.assets.make(symbol, std::move(name))};
}

void PictorialGame::showCounts() {
    pieces->timeremaining["TimeLeft"].setText(std::to_string(round.TimeRemainingPict) + " Secs");
    pieces->tapsremaining["TurnsLeft"].setText(std::to_string(round.TapsRemainingPict) + " Turns");
}

// Starts the clock only in unpaused play, so it may be called without checking either.
void PictorialGame::runClock() {
    if (InGame && !Paused)
        gameTimer.start();
}

void PictorialGame::stopPlay() {
    InGame = false;
    gameTimer.stop();
    // With the panel gone, the choice menu cannot be opened twice in a round.
    pieces->interpretsign.reset();
}

} // namespace kestrow
