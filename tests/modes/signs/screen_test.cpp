/*
 * Plays the sign levels through the whole game: cells are marked and dug, the sign is interpreted
 * from a menu of six pictures, and rounds follow one another until the results menu. The fixture
 * starts on the map, and its helpers enter a stage, start a round, tap cells by their grid
 * position and leave by way of the pause screen. The tests look at turns, clock, menu timing,
 * scrolling and tutorial, and at what a retry or an exit leaves behind. One test builds the screen
 * alone on a bare context.
 */
#include "modes/signs/pictorial_game.h"
#include "support/bare_context.h"
#include "support/campaign.h"
#include "support/play_signs.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kestrow {
namespace {

using Sounds = std::vector<std::string>;

// Counts the node itself and everything below it, so a leftover at any depth changes the total.
int countNodes(const Node& node) {
    int count = 1;
    for (const NodePtr& child : node.children())
        count += countNodes(*child);
    return count;
}

class Signs : public testing::Test {
protected:
    Signs() { game.openMap(); }

    void enter(int stage) { enterLevel(game, "PicStage" + std::to_string(stage)); }
    void start() { game->tap("StartPictLevel.ClickHere"); }
    void tapCell(Cell cell) { game->tapAt(reachSignCell(game, cell)); }
    void leave() {
        game->back();
        game->tap("ExitStage");
        game.waitForCurtain();
    }
    // A cell is covered while a Block stands exactly on its corner; the Dig node also holds
    // children of other kinds, hence the check of the symbol.
    bool covered(Cell cell) {
        return std::ranges::any_of(game->node("Dig").children(), [&](const NodePtr& node) {
            return node->symbol == "Block" && node->position() == Block::cornerOf(cell);
        });
    }
    Rect background() { return game->node("Board.BG").stageBounds(); }
    int nodesOnScreen() { return countNodes(game->node("PictorialGame")); }

    TestGame game{openWorld()};
};

TEST(SignsScreen, EveryStageGivesTheRankAndGoldOfItsRightAnswers) {
    for (int stage = 1; stage <= 10; ++stage) {
        SCOPED_TRACE(stage);
        // Runs through 0, 1, 2, 3 and round again as the stage goes up, so all four ranks come up
        // and each stage still plays one fixed result.
        const int right = (stage + 3) % 4;
        TestGame game(openWorld(), stage);
        const int goldBefore = game.state().TotalGold;
        game.openMap();
        enterLevel(game, "PicStage" + std::to_string(stage));
        EXPECT_EQ(game.text("StageID"), "Stage " + std::to_string(stage));
        playSigns(game, right);

        EXPECT_EQ(game.text("RankingText"), (std::array{"F Rank", "C Rank", "B Rank", "A Rank"}[right]));
        EXPECT_EQ(game.text("Line1Count"), std::to_string(right));
        EXPECT_EQ(game.text("Line2Count"), "9");
        EXPECT_EQ(game.text("Line3Count"), std::to_string(right * stage * 15));
        const GameState stored = game.stored();
        EXPECT_EQ(stored.TotalGold, goldBefore + right * stage * 15);
        EXPECT_EQ(stored.PictorialLevelDiamondArray[stage - 1], right);

        game->tap("LevelOverMenu.Return");
        game.waitForCurtain();
        EXPECT_TRUE(game.showing("StageSelect"));
    }
}

TEST_F(Signs, TheFirstTapMarksAndTheSecondSpendsATurnUntilNoneIsLeft) {
    enter(2);
    tapCell({0, 0});
    EXPECT_FALSE(game.showing("PictorialHighlight")) << "before the start";

    start();
    game->sounds();
    // Going to another cell moves the mark, so the third tap only marks {0, 0} anew and no turn is
    // spent.
    for (const Cell cell : {Cell{0, 0}, Cell{2, 2}, Cell{0, 0}})
        tapCell(cell);
    EXPECT_EQ(game->sounds(), Sounds(3, "SignSelectSFX"));
    EXPECT_EQ(game->node("PictorialHighlight").position(), Block::cornerOf({0, 0}));
    EXPECT_EQ(game.text("TurnsLeft"), "15 Turns");

    tapCell({0, 0});
    EXPECT_EQ(game->sounds(), (Sounds{"SmashSFX", "ExplodeSFX"}));
    EXPECT_EQ(game.text("TurnsLeft"), "14 Turns");
    EXPECT_FALSE(covered({0, 0}));
    EXPECT_FALSE(game.showing("PictorialHighlight"));

    // Index 1 is {1, 0} and index 15 is {0, 3}. The 14 turns left last up to index 14 at {4, 2},
    // so the last cell is neither dug nor marked.
    for (int index = 1; index <= 15; ++index)
        for (int tap = 0; tap < 2; ++tap)
            tapCell({index % 5, index / 5});
    EXPECT_EQ(game.text("TurnsLeft"), "0 Turns");
    EXPECT_FALSE(covered({4, 2}));
    EXPECT_TRUE(covered({0, 3}));
    EXPECT_FALSE(game.showing("PictorialHighlight"));
}

TEST_F(Signs, TheClockRunsOnlyInPlayAndForcesTheChoice) {
    enter(2);
    // Opens and closes the pause screen before the start; the two seconds after it must not run
    // the clock either.
    game->back();
    game->back();
    game.seconds(2);
    EXPECT_EQ(game.text("TimeLeft"), "30 Secs");

    start();
    game.seconds(2);
    game->setActive(false);
    game.seconds(2);
    game->setActive(true);
    game->back();
    game->setActive(false);
    game->setActive(true);
    game.seconds(2);
    // Only the first two seconds were in play: 30 - 2 = 28. The others passed while the game was
    // inactive or paused.
    EXPECT_EQ(game.text("TimeLeft"), "28 Secs");

    game->back();
    game->setActive(false);
    game->setActive(true);
    // Brings the time in play to 29.5 of the 30 seconds, just short of the notice; the three
    // seconds further on run past the limit.
    game.seconds(27.5);
    EXPECT_FALSE(game.showing("TimeUpNotice"));
    game.seconds(3);
    EXPECT_EQ(game.text("TimeLeft"), "0 Secs");
    EXPECT_FALSE(game.showing("InterpretSign"));
    tapCell({0, 0});
    EXPECT_FALSE(game.showing("PictorialHighlight"));

    game->tap("TimeUpNotice");
    EXPECT_FALSE(game.showing("TimeUpNotice"));
    EXPECT_TRUE(game.showing("PictoriallChoiceMenu"));
}

TEST_F(Signs, AMenuTakesOneAnswerAndTheNextRoundWaitsUnderAPause) {
    enter(3);
    start();
    game->tap("InterpretSign");
    game->sounds();
    answerSign(game, false); // Two frames.
    // The answer has been taken, so a tap on any of the six pictures, the right one included, must
    // do nothing.
    for (int slot = 1; slot <= 6; ++slot)
        game->tap("Thumbnail" + std::to_string(slot));
    EXPECT_EQ(game->sounds(), Sounds{"SignWrongSFX"});
    EXPECT_FALSE(game.showing("PictoriallChoiceMenu.Right"));

    game->back();
    // The verdict stays up for 48 frames, 14 of which have gone by in the steps above. The count
    // runs on under the pause, and one more frame brings the next round.
    game->frames(48 - 14);
    EXPECT_TRUE(game.showing("PictoriallChoiceMenu.Wrong"));
    game->frames(1);
    EXPECT_FALSE(game.showing("PictoriallChoiceMenu"));
    EXPECT_EQ(game.text("RoundID"), "Round 2");
    game->tap("PauseScreen.Resume");
    EXPECT_FALSE(game.showing("PauseScreen"));
    EXPECT_TRUE(game.showing("StartPictLevel"));
}

TEST_F(Signs, NothingPilesUpOverRoundsRetriesOrAnExitDuringTheAnswer) {
    enter(4);
    // Taken on a newly entered level, as the measure for a retry and for a later entry.
    const int fresh = nodesOnScreen();
    winSigns(game, 4);
    game->tap("TryAgain");
    EXPECT_EQ(game.text("RoundID"), "Round 1");
    EXPECT_EQ(nodesOnScreen(), fresh);

    start();
    tapCell({1, 1});
    tapCell({1, 1});
    game->tap("InterpretSign");
    answerSign(game, true);
    leave();
    // Only the finished run counts; the one left during its answer does not.
    EXPECT_EQ(game.state().LevelsPlayed, openWorld().LevelsPlayed + 1);

    enter(4);
    // Longer than a verdict stays up, so a change of round still pending from the level just left
    // would have happened by now.
    game.seconds(1);
    EXPECT_EQ(game.text("RoundID"), "Round 1");
    EXPECT_EQ(nodesOnScreen(), fresh);
    playSigns(game, 0);
    EXPECT_EQ(game.text("Line1Count"), "0");
    EXPECT_EQ(game.text("Line2Count"), "9");
}

TEST_F(Signs, TheBoardFollowsTheFingerFromTheStartOfPlayAndSnapsBack) {
    enter(10);
    const Rect home = background();
    game.drag({400, 150}, {300, 100});
    EXPECT_EQ(background(), home);

    start();
    game->press({20, 100});
    game->move({420, 300});
    game->frames(2);
    // While held, the board follows the finger by its full way, 420 - 20 and 300 - 100, even past
    // its edge; the release brings it back to the corner.
    EXPECT_EQ(background().centre(), home.centre() + (Point{400, 200}));
    game->release({420, 300});
    EXPECT_EQ(background(), (Rect{0, 0, home.width, home.height}));

    // One drag moves the board by at most 460 by 780, so a second makes sure that it reaches its
    // far edges.
    for (int drag = 0; drag < 2; ++drag)
        game.drag({470, 790}, {10, 10});
    EXPECT_EQ(background().right(), StageWidth);
    EXPECT_EQ(background().bottom(), StageHeight);

    for (const Cell corner : {Cell{6, 6}, Cell{0, 6}, Cell{6, 0}}) {
        tapCell(corner);
        EXPECT_EQ(game->node("PictorialHighlight").position(), Block::cornerOf(corner));
    }
    game->tap("InterpretSign");
    answerSign(game, true);
    game.waitFor("StartPictLevel");
    // The next round starts with the board back at home, wherever the last one left it.
    EXPECT_EQ(background(), home);
}

TEST_F(Signs, TheTutorialComesOnlyIfTheRunsFirstRoundIsOnStageOne) {
    enter(1);
    game->tap("TutorialScreen4");
    EXPECT_FALSE(game.showing("TutorialScreen4"));
    leave();
    enter(1);
    EXPECT_FALSE(game.showing("TutorialScreen4"));

    game.restart();
    game.openMap();
    // After the restart, stage 2 takes the run's first round, so stage 1 no longer shows the
    // tutorial.
    for (const int stage : {2, 1}) {
        enter(stage);
        EXPECT_FALSE(game.showing("TutorialScreen4"));
        leave();
    }
}

TEST(SignsScreen, GoesBackToTheMapIfNoStageIsSelected) {
    BareContext bare;
    PictorialGame screen(bare.context);
    // Raising the flag with no stage selected makes the first frame ask for the map instead of
    // building a level.
    screen.LevelStartFlag = true;
    screen.everyFrame();
    EXPECT_TRUE(bare.context.requests.GoToStageSelect);
}

} // namespace
} // namespace kestrow
