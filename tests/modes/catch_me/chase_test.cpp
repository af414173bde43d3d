/*
 * Checks the rules of the chase by calling its methods directly, with no screen between. A chase
 * is built afresh from a stage entry, has its hero or devil put where a rule applies, and is then
 * read through its public fields. Time does not pass by itself here: blocks rise, ghosts appear
 * and hits fall only when a test calls for them.
 */
#include "modes/catch_me/chase.h"
#include "platform/random.h"

#include <gtest/gtest.h>
#include <set>

namespace kestrow::catch_me {
namespace {

// The number must be a known stage: a new selector has no earlier one to fall back on and gives
// null, which is dereferenced here.
const StageEntry& stageOf(int number) {
    return *PursuitArrays().PursuitArraySelection(number);
}

TEST(CatchMeStages, HoldTheirBlocksAndReachTheirTopSpeed) {
    struct Case {
        int rows, columns;
        std::size_t blocks;
        int shortestPeriod, defences;
    };
    const std::array<Case, StageCount> cases{{{13, 6, 23, 650, 9},
                                              {13, 6, 26, 700, 18},
                                              {13, 6, 28, 700, 3},
                                              {14, 6, 35, 750, 5},
                                              {14, 6, 35, 750, 5},
                                              {14, 6, 37, 750, 5},
                                              {26, 6, 70, 750, 5},
                                              {26, 6, 78, 750, 5},
                                              {27, 6, 71, 750, 5},
                                              {27, 6, 79, 750, 5},
                                              {27, 6, 73, 750, 5},
                                              {13, 5, 37, 750, 5}}};
    for (int number = 0; const Case& expected : cases) {
        SCOPED_TRACE(number);
        Chase chase(stageOf(number++));
        EXPECT_EQ(chase.stage.pattern.mapHeight(), expected.rows);
        EXPECT_EQ(chase.stage.pattern.mapWidth(), expected.columns);
        EXPECT_EQ(chase.stage.pattern.blocks().size(), expected.blocks);
        // The period must be at its shortest from the given defence on and not before: stage 0
        // reaches 650 at the ninth and holds it to the twentieth.
        for (int defence = 1; defence <= 20; ++defence) {
            chase.defend();
            EXPECT_EQ(chase.blockPeriod == expected.shortestPeriod, defence >= expected.defences);
        }
    }
}

TEST(CatchMeStages, AnUnknownNumberGivesTheLastStageOrElseNone) {
    PursuitArrays stages;
    EXPECT_EQ(stages.PursuitArraySelection(999), nullptr);
    stages.PursuitArraySelection(4);
    EXPECT_EQ(stages.PursuitArraySelection(StageCount)->number, 4);
    EXPECT_EQ(stages.PursuitArraySelection(-1)->number, 4);
}

TEST(CatchMeRules, ThePatternStreamsUpWithoutEndAndWithOneEmptyRowBetween) {
    const Pattern& pattern = stageOf(0).pattern;
    BlockStream blocks(pattern);
    for (int risen = 0; risen < 50; ++risen, blocks.rise())
        for (int index = 0; index < BoardTiles; ++index) {
            // Thirteen rows and an empty one make a round of 14, and the first row starts at board
            // row 2. At the start, row 0 gives -2, which % leaves negative, so holdsBlock must
            // take such rows too.
            const Cell cell = cellOfTile(index);
            ASSERT_EQ(blocks.covers(cell), pattern.holdsBlock({cell.column, (cell.row + risen - 2) % 14}))
                << risen;
        }
}

TEST(CatchMeRules, OnlyAFreeNeighbourCanBeSteppedOnAndTheFifthGhostFreesTheFirst) {
    Chase chase(stageOf(0));
    chase.hero = {3, 6};
    for (const Cell refused : {Cell{3, 6}, Cell{2, 5}, Cell{3, 4}, chase.devil})
        EXPECT_FALSE(chase.stepTo(refused));
    // The first defence leaves a ghost on the devil's starting cell, (3, 7). With the devil moved
    // to row 2, only that ghost bars the step.
    for (int column = 0; column < Ghosts; ++column) {
        chase.defend();
        chase.devil = {column, 2};
        EXPECT_FALSE(chase.stepTo({3, 7}));
    }
    chase.defend();
    EXPECT_TRUE(chase.stepTo({3, 7}));
}

TEST(CatchMeRules, StackedBlocksPushTheHeroOverTheTopAndIntoTheLeftmostGap) {
    const StageEntry stage{0, 2000, 0, "XX.X.. ...X.."};
    Chase chase(stage);
    chase.AdvanceBlocks();
    chase.AdvanceBlocks();
    // Blocks now fill (3, 1) and (3, 0). The first push lifts the hero to row 0, the second over
    // the top to column 2, as 0 and 1 are blocked. Two hits of 20 leave 60.
    chase.hero = {3, 1};
    for (int frame = 0; frame < 4; ++frame) {
        chase.pushOut();
        EXPECT_EQ(chase.takeHit(), frame < 2);
    }
    EXPECT_EQ(chase.hero, (Cell{2, 0}));
    EXPECT_EQ(chase.JoshuaHealth, 60);
}

TEST(CatchMeRules, TheDevilDodgesToTheMiddleRowsOfAnotherColumn) {
    Random random(1);
    std::set<int> columns, rows;
    // Column 4 is the devil's own and 3 the hero's at the start, so neither may turn up.
    for (int i = 0; i < 200; ++i) {
        Chase chase(stageOf(0));
        chase.devil.column = 4;
        chase.DevilDodge(random);
        columns.insert(chase.devil.column);
        rows.insert(chase.devil.row);
    }
    EXPECT_EQ(columns, (std::set{0, 1, 2, 5}));
    EXPECT_EQ(rows, (std::set{2, 3, 4, 5, 6, 7}));
}

TEST(CatchMeRules, EveryTenthTapEarnsARank) {
    const std::array ranks{Rank::F, Rank::D, Rank::C, Rank::B, Rank::A};
    Chase chase(stageOf(0));
    // Diamonds start with the second rank: 19 taps pay 0, 20 pay 1, and 40 pay 3 and end the
    // chase.
    for (int taps = 0; taps <= 41; ++taps, chase.tapDevil()) {
        EXPECT_EQ(chase.rank().rank, ranks[taps / 10]) << taps;
        EXPECT_EQ(chase.rank().diamonds, std::max(taps / 10 - 1, 0)) << taps;
        EXPECT_EQ(chase.over(), taps >= 40) << taps;
    }
}

} // namespace
} // namespace kestrow::catch_me
