/*
 * Plays whole levels of the chase through the game's screen, by touching tiles and letting frames
 * pass, and checks sounds, meters, cells and what is paid. The fixture takes a test into a level
 * and reads cells back from where the nodes stand. Timing counts to the frame: a touch takes no
 * time, so rises, defences and hits come with the frames a test asks for. Sounds are handed over
 * once, so a check sees only those since the last.
 */
#include "modes/catch_me/stages.h"
#include "support/play_catch_me.h"

#include <gmock/gmock.h>
#include <map>
#include <set>

namespace kestrow {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// gtest builds a new fixture, and so a new game, for each test; levels entered within one test
// share its state.
class CatchMe : public testing::Test {
protected:
    void enter(int stage) {
        if (game.showing("StartGame"))
            game.openMap();
        enterCatchMe(game, stage);
        game->sounds();
    }
    void leave() {
        game->tap("LevelOverMenu.Return");
        game.waitForCurtain();
    }
    void tryAgain() {
        game.waitFor("TryAgain");
        game->tap("TryAgain");
    }
    // Takes no time.
    void touch(Cell cell) {
        game->press(cornerOf(cell) + Point{40, 40});
        game->release(cornerOf(cell) + Point{40, 40});
    }
    static Cell cellOf(const Node& node) { return {int(node.x) / TileSize, int(node.y) / TileSize}; }
    Cell where(std::string_view path) { return cellOf(game->node(path)); }
    // The first block starts in row 2, so row 1 means one rise. This holds only while that block
    // is still the first child.
    int risen() { return 2 - cellOf(*game->node("Blocks").children().front()).row; }
    double health(const std::string& meter) { return game->node(meter + ".Bar").scaleX; }

    // Walks to the lowest cell within reach into which a block is about to rise, or to the lowest safe one.
    void walk(bool intoHarm) {
        std::set<Cell> blocks;
        for (const NodePtr& block : game->node("Blocks").children())
            blocks.insert(cellOf(*block));
        // Pairs compare their first part first, so danger, or the lack of it, outranks depth.
        // Among equals the larger row wins, which is lower on the board.
        const auto worth = [&](Cell cell) {
            return std::pair(blocks.contains(cell + Cell{0, 1}) == intoHarm, cell.row);
        };
        Cell best = where("joshuapursuit");
        // Each cell reached keeps the steps that lead to it. The search is depth-first, so a way
        // may wind, which costs nothing as touches take no time.
        std::map<Cell, std::vector<Cell>> ways{{best, {}}};
        for (std::vector<Cell> open{best}; !open.empty();) {
            const Cell from = open.back();
            open.pop_back();
            best = worth(from) > worth(best) ? from : best;
            for (const Cell to : {from + Cell{1, 0}, from + Cell{0, 1}, from - Cell{1, 0}, from - Cell{0, 1}})
                if (onBoard(to) && !blocks.contains(to) && to != where("devilpursuit") &&
                    ways.try_emplace(to, ways[from]).second) {
                    ways[to].push_back(to);
                    open.push_back(to);
                }
        }
        for (const Cell cell : ways[best])
            touch(cell);
    }

    // Walks after each rise until the level ends, and tells how many there were.
    int walkToTheEnd(bool intoHarm) {
        if (game.showing("tutorialscreen1"))
            game->tap("tutorialscreen1");
        // A press on a tile is what sets the blocks moving; from his start at (3, 0) the hero
        // cannot step here.
        touch({0, 0});
        int rises = 0;
        for (; !game.showing("LevelOverMenu"); ++rises) {
            walk(intoHarm);
            const Node& block = *game->node("Blocks").children().front();
            // The old y is copied as the wait begins while the block is followed live, so the wait
            // ends once the block moves.
            game.waitUntil([&, y = block.y] { return block.y != y; }, 3);
            game->frames(10);
        }
        game.waitFor("TryAgain");
        return rises;
    }

    TestGame game{seasonedState()};
};

TEST_F(CatchMe, EveryStageCanBeWonLostAndRunOut) {
    const int diamonds = game.state().TotalDiamonds;
    for (int stage = 0; stage < catch_me::StageCount; ++stage) {
        SCOPED_TRACE(stage);
        enter(stage);
        // Walking into harm must end the level before its fiftieth rise; keeping clear must last
        // all 50.
        EXPECT_LT(walkToTheEnd(true), 50);
        game.seconds(1);
        EXPECT_EQ(health("lifemeter"), 0);
        EXPECT_EQ(game.text("RankingText"), "F Rank");

        tryAgain();
        EXPECT_EQ(walkToTheEnd(false), 50);
        game.seconds(1);
        EXPECT_GT(health("lifemeter"), 0);
        EXPECT_NEAR(game->node("devilprogressmeter.Devil").stageBounds().centre().x, 460, 4);

        tryAgain();
        winCatchMe(game, stage);
        EXPECT_EQ(game.text("RankingText"), "A Rank");
        EXPECT_EQ(game.stored().PursuitLevelDiamondArray[stage], 3);
        leave();
    }
    // The runs that were lost or ran out pay nothing, so each stage adds just the 3 diamonds of
    // its win.
    EXPECT_EQ(game.stored().TotalDiamonds, diamonds + 3 * catch_me::StageCount);
    EXPECT_EQ(game.state().LevelsPlayed, seasonedState().LevelsPlayed);
    EXPECT_EQ(game.state().TotalGold, seasonedState().TotalGold);
}

TEST_F(CatchMe, TheFirstTilePressStartsTheBlocksAndOnlyANeighbourMovesTheHero) {
    enter(0);
    touch({3, 1});
    EXPECT_FALSE(game.showing("tutorialscreen1"));
    touch({0, 2}); // A block
    touch({3, 0}); // The hero
    game.seconds(6);
    EXPECT_EQ(risen(), 0);
    EXPECT_TRUE(game.showing("startpursuitlevel"));
    EXPECT_EQ(where("devilpursuit"), (Cell{3, 7}));

    // (2, 1) is diagonal to the hero at (3, 0), so this press starts the blocks but does not move
    // him. (3, 1) is next to him, and a block comes up into it on frame 120.
    touch({2, 1});
    EXPECT_FALSE(game.showing("startpursuitlevel"));
    EXPECT_THAT(game->sounds(), IsEmpty());
    touch({3, 1});
    game->frames(119);
    // Tiles are named by column and row. With the hero on (3, 1), his neighbours (3, 0) and (2, 1)
    // are at 0.25, while his own tile and the diagonal (2, 0) stay at 1.
    for (const auto& [tile, alpha] :
         {std::pair{"Tile30", 0.25}, {"Tile21", 0.25}, {"Tile31", 1}, {"Tile20", 1}})
        EXPECT_EQ(game->node(tile).alpha, alpha) << tile;
    EXPECT_THAT(game->sounds(), ElementsAre("Tivv"));

    game->frames(1);
    EXPECT_THAT(game->sounds(), ElementsAre("JG1"));
    EXPECT_EQ(where("joshuapursuit"), (Cell{3, 0}));
    game.seconds(1);
    EXPECT_DOUBLE_EQ(health("lifemeter"), 0.8);
}

TEST_F(CatchMe, ABurstEndsInADefenceThatHurriesTheBlocks) {
    enter(3);
    touch({0, 0});
    touch({3, 7});
    game->frames(48);
    touch({3, 7});
    EXPECT_THAT(game->sounds(), ElementsAre("DH", "DG3", "DH", "DG3"));
    // The defence comes 49 frames after the first hit; the tap at frame 48 still lands before it.
    game->frames(1);
    EXPECT_THAT(game->sounds(), ElementsAre(StartsWith("DT"), "DL"));
    EXPECT_EQ(where("devilpursuitleft"), (Cell{3, 7}));
    EXPECT_NE(where("devilpursuit").column, 3);

    touch({3, 7}); // His ghost
    game->frames(104);
    EXPECT_EQ(risen(), 0);
    game->frames(1);
    EXPECT_EQ(risen(), 1);
    // Two hits out of 40 leave 38 / 40 = 0.95, so the touch on the ghost did not count.
    EXPECT_DOUBLE_EQ(health("lifemeterdevil"), 0.95);
}

TEST_F(CatchMe, AGhostDoesNotShieldADevilWhoLandsOnIt) {
    enter(1);
    touch({3, 7});
    game->frames(49);
    // The hero leaves the ghost's column to the devil, who roams on while the player is away.
    touch({2, 0});
    // The blocks hold still while the game is inactive, so the long wait cannot cost the hero the
    // level.
    game->setActive(false);
    game.waitUntil([&] { return where("devilpursuit") == where("devilpursuitleft"); }, 2000);
    game->setActive(true);
    game->sounds();
    touch({3, 7});
    EXPECT_THAT(game->sounds(), Contains("DH"));
}

TEST_F(CatchMe, PauseAndAbsenceHoldTheBlocksAndLeavingLeavesNothingRunning) {
    game.openMap();
    const std::size_t timers = game->context().clock.runningTimers();
    enter(2);
    game->back();
    game.seconds(6);
    EXPECT_THAT(game->sounds(), IsEmpty());
    game->back();
    game->setActive(false);
    game->setActive(true);
    game.seconds(5);
    EXPECT_THAT(game->sounds(), ElementsAre("DL"));
    EXPECT_EQ(risen(), 0);

    touch({0, 0});
    game->back();
    // Regaining focus must not lift a pause: the blocks hold until Resume is tapped, and then
    // again while focus is lost.
    game->setActive(false);
    game->setActive(true);
    game.seconds(3);
    game->tap("Resume");
    game->setActive(false);
    game.seconds(3);
    EXPECT_EQ(risen(), 0);
    game->setActive(true);
    game.seconds(1);
    EXPECT_EQ(risen(), 1);

    game->back();
    game->tap("ExitStage");
    game.waitForCurtain();
    EXPECT_TRUE(game.showing("StageSelect"));
    EXPECT_EQ(game->context().clock.runningTimers(), timers);
}

TEST_F(CatchMe, ABetterRankPaysTheDifferenceAndTryAgainStartsClean) {
    const int diamonds = game.state().TotalDiamonds;
    enter(0);
    for (int tap = 0; tap < 20; ++tap)
        touch({3, 7});
    walkToTheEnd(true);
    EXPECT_EQ(game.text("RankingText"), "C Rank");
    EXPECT_EQ(game.text("Line3Title"), "Gold Alchemized");
    EXPECT_EQ(game.stored().TotalDiamonds, diamonds + 1);

    tryAgain();
    EXPECT_TRUE(game.showing("tutorialscreen1"));
    EXPECT_EQ(health("lifemeter") + health("lifemeterdevil"), 2);
    EXPECT_EQ(game->node("devilpursuitleft").x, -500);
    for (int tap = 0; tap < 40; ++tap)
        touch({3, 7});
    game.waitFor("TryAgain");
    // The second run is worth 3, of which the first already paid 1. It adds 2, so the total is 3
    // above the start and not 4.
    EXPECT_EQ(game.stored().TotalDiamonds, diamonds + 3);

    // That level was won with its start panel still up.
    tryAgain();
    game->tap("tutorialscreen1");
    touch({0, 0});
    EXPECT_FALSE(game.showing("StartPursuitLevel"));
}

} // namespace
} // namespace kestrow
