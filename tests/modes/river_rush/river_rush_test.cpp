/*
 * Checks the river at two depths: first the flow alone, advanced by hand over a level's grid with
 * a callback that says which cells are blocked, then whole levels played through the game. The
 * played levels are dug cell by cell or by helpers that win them, and are judged by the texts on
 * the results menu, the stored state and the sounds. Sounds serve as the measure of hits and of
 * rages, and reading them empties the list, so the order of the reads matters.
 */
#include "modes/river_rush/river.h"
#include "support/campaign.h"
#include "support/play_river_rush.h"

#include <gmock/gmock.h>

#include <set>

namespace kestrow::river {
namespace {

using testing::Contains;

TEST(Flow, MeetsBlocksOnlyWhereItWouldGoAndEndsWhenNoBranchIsLeft) {
    std::set<Cell> met;
    // The callback is asked about a cell the flow wants to enter, and true holds the flow back.
    // Recording the cells shows which ones were asked about at all.
    River river(*LevelArraySelection(1), [&](Cell cell) {
        met.insert(cell);
        return cell == Cell{3, 7};
    });
    river.start();
    int tiles = 0;
    for (; !river.over(); ++tiles)
        river.advance(4);
    EXPECT_EQ(tiles, 10);
    EXPECT_FALSE(river.complete());
    EXPECT_TRUE(river.at({1, 6}).Filled);
    EXPECT_FALSE(river.at({3, 7}).entry);
    EXPECT_FALSE(met.contains({1, 7})) << "solid ground";
}

TEST(Flow, ATileKeepsTheTimeItStartedWithAndNoTimeAtAllFillsOneTileAFrame) {
    River river(*LevelArraySelection(1), [](Cell) { return false; });
    river.start();
    // Set after the first tile has started, so that tile still takes its 4 and is at 1 / 4 = 0.25
    // after the next call. Later tiles take no time, yet the call with 0.01 fills just one of
    // them.
    river.FlowSpeed = -1;
    river.advance(1);
    EXPECT_EQ(river.at({2, 0}).fill(), 0.25);
    river.advance(3);
    river.advance(0.01);
    EXPECT_TRUE(river.at({2, 1}).Filled);
    EXPECT_EQ(river.at({2, 2}).fill(), 0);
}

class RiverRush : public testing::Test {
protected:
    void enter(int level) {
        game.openMap();
        enterLevel(game, "Stage" + std::to_string(level));
    }
    int count(const std::string& line) { return std::stoi(game.text("LevelOverMenu." + line + "Count")); }
    // Empties the list as it counts, so other sounds waiting in it are lost and a second call
    // hears only what came since.
    long heard(const std::string& sound) { return std::ranges::count(game->sounds(), sound); }

    TestGame game{openWorld()};
};

class EveryLevel : public RiverRush, public testing::WithParamInterface<int> {};

TEST_P(EveryLevel, IsLostUndugAndThenWonWithEveryWell) {
    const int level = GetParam();
    enter(level);
    startRiver(game);
    game.waitFor("LevelOverMenu");
    EXPECT_EQ(game.text("RankingText"), "F Rank");
    EXPECT_EQ(game.stored().TotalGold, 0);

    game->tap("LevelOverMenu.TryAgain");
    winRiverRush(game, level);
    EXPECT_EQ(game.text("RankingText"), "A Rank");
    // Each broken block yields 7 minerals, and 15 percent of those, rounded half up, are paid on
    // top of 60 gold a level. On level 1, 20 blocks give 140 minerals and 21 + 60 = 81 gold.
    EXPECT_EQ(count("Line2"), 7 * count("Line1"));
    EXPECT_EQ(count("Line3"), std::floor(count("Line2") * 0.15 + 0.5) + 60 * level);
    const GameState stored = game.stored();
    EXPECT_EQ(stored.TotalGold, count("Line3"));
    EXPECT_EQ(stored.LevelDiamondArray[level - 1], 3);
    EXPECT_EQ(stored.counter(Award::LevelsCompleted), 1);
    EXPECT_EQ(stored.counter(Award::RiverRushBlocksDestroyed), count("Line1"));
    // The time scale belongs to the context and outlives the level, so it has to be back at 1.
    EXPECT_EQ(game->context().valueTweens.timeScale, 1);
}

INSTANTIATE_TEST_SUITE_P(RiverRush, EveryLevel, testing::Range(1, 11));

TEST_F(RiverRush, RanksByTheShareOfWellsAndCountsAsCompletedOnlyAtTheThirdDiamond) {
    enter(6);
    int wells = 0;
    for (const auto& [rank, diamonds] :
         {std::pair{"E Rank", 1}, {"D Rank", 1}, {"C Rank", 2}, {"B Rank", 2}}) {
        startRiver(game);
        // Digs for 0, 1, 2 and then 3 of the four wells; the count goes up only after the results
        // have been compared.
        digRiver(game, 6, wells);
        game.waitFor("LevelOverMenu");
        EXPECT_EQ(game.text("RankingText"), rank);
        EXPECT_EQ(game.text("Line4Count"), std::to_string(wells++) + "/4");
        EXPECT_EQ(game.state().LevelDiamondArray[5], diamonds);
        game->tap("LevelOverMenu.TryAgain");
    }
    EXPECT_EQ(game.state().counter(Award::LevelsCompleted), 0);
    EXPECT_EQ(game.state().LevelsPlayed, 4);
}

TEST_F(RiverRush, OnlyAnOpenBlockInPlayTakesHitsAndABoostDoublesThem) {
    const auto hitsToBreak = [&](Cell cell) {
        // Throws away earlier sounds, so that only the smashes from this cell are counted.
        game->sounds();
        digRiverCell(game, cell);
        return heard("SmashSFX");
    };
    enter(2);
    EXPECT_EQ(hitsToBreak({0, 2}), 0);
    startRiver(game);
    // This cell is closed until the one above it is gone; two lines on, the same cell takes its
    // ten hits.
    EXPECT_EQ(hitsToBreak({2, 3}), 0);
    EXPECT_EQ(hitsToBreak({2, 2}), 10);
    EXPECT_EQ(hitsToBreak({2, 3}), 10);
    EXPECT_EQ(game.text("MineralCountText"), "14");

    std::vector<long> hits;
    // Breaks the outer columns row by row until a boost has turned up somewhere. Boosted hits
    // halve the ten a block needs, so a 5 has to be among the counts, whichever block it falls on.
    for (int row = 2; row < 7; ++row)
        for (const int column : {0, 4})
            hits.push_back(hitsToBreak({column, row}));
    EXPECT_THAT(hits, Contains(5));
}

TEST_F(RiverRush, RagesAfterTenSecondsAndThenEveryEleven) {
    enter(10);
    startRiver(game);
    digRiverCell(game, {3, 2});
    digRiverCell(game, {3, 3});
    // The read that ends the wait also clears the sound, so the next eleven seconds are measured
    // from this rage.
    game.waitUntil([&] { return heard("RR") > 0; }, 8);
    EXPECT_TRUE(game.showing("RageText"));
    game.seconds(10.9);
    EXPECT_EQ(heard("RR"), 0);
    game.seconds(0.2);
    EXPECT_EQ(heard("RR"), 1);
}

TEST_F(RiverRush, APausedLevelStaysAsItWasAcrossAChangeOfFocusAndLeavesNoSpeedUpBehind) {
    enter(2);
    startRiver(game);
    game->tap("SpeedUpButton");
    game->back();
    game->setActive(false);
    // Becoming active again must not lift the pause: a minute of running would end the level or at
    // least bring a rage.
    game->setActive(true);
    game.seconds(60);
    EXPECT_FALSE(game.showing("LevelOverMenu"));
    EXPECT_EQ(heard("RR"), 0);

    game->tap("PauseScreen.ExitStage");
    game.waitForCurtain();
    EXPECT_EQ(game->context().valueTweens.timeScale, 1);
    EXPECT_EQ(game.state().LevelsPlayed, 0);
}

TEST_F(RiverRush, ShowsItsPagesInTurnAndARebuildReplacesEveryPiece) {
    enter(4);
    const auto pieces = game->node("TestScene").children().size() - 1; // Less the page.
    game->tap("StartWaterFlow.ClickHere");
    for (const char* page : {"Tutorial5", "Tutorial6", "Tutorial7", "Tutorial8"})
        game->tap(page);
    game.drag({240, 700}, {100, 10});
    // The drag asks for more than the board can give, so it stops with its far edges at 500 - 20 =
    // 480 and 1300 - 500 = 800.
    EXPECT_EQ(game->node("TestScene.BG").stageBounds(), (Rect{-20, -500, 500, 1300}));
    game.waitFor("LevelOverMenu");
    game->tap("LevelOverMenu.TryAgain");
    // The same count as on entry means that the old pieces were removed and not merely covered by
    // new ones.
    EXPECT_EQ(game->node("TestScene").children().size(), pieces);
    EXPECT_EQ(game->node("TestScene.BG").stageBounds(), (Rect{0, 0, 500, 1300}));
    EXPECT_EQ(game->node("riverragemeter.Bar").width(), 0);
    game.drag({240, 700}, {240, 600});
    EXPECT_EQ(game->node("TestScene.BG").stageBounds().y, -100) << "a second try may look ahead";
}

} // namespace
} // namespace kestrow::river
