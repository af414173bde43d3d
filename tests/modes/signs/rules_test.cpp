/*
 * Checks the rules of the sign game without a screen: the table of pictures for each stage, the
 * draw of six choices and the pay for a finished level. The table is compared picture by picture,
 * the draw is judged over many seeded repeats, and the pay is followed through one game state that
 * carries over from play to play.
 */
#include "modes/signs/rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace kestrow::signs {
namespace {

TEST(SignTables, EveryStageHasDistinctSignsOfItsSizeAndItsAllowances) {
    for (int stage = 1; stage <= 10; ++stage) {
        SCOPED_TRACE(stage);
        const bool large = stage > 5;
        std::set<std::vector<bool>> figures;
        for (int picture = 1; picture <= pictureCount(stage); ++picture) {
            const RoundRecord record = PictorialArraySelection(stage, picture).value();
            EXPECT_EQ(record.grid.side(), large ? 7 : 5);
            EXPECT_EQ(record.turns, large ? 25 : 15);
            EXPECT_EQ(record.seconds, large ? 45 : 30);
            // Flattens the picture into one list of flags in cell order, so that the set keeps
            // equal pictures only once and its size shows whether any repeat.
            std::vector<bool> figure;
            for (const Cell cell : record.grid.cells())
                figure.push_back(record.grid.riverbed(cell));
            figures.insert(figure);
        }
        EXPECT_EQ(figures.size(), stage == 1 ? 10U : 6U);
    }
    // Stages 0 and 11, picture 7 of a stage with six and picture 0 are out of range and must give
    // an empty result.
    for (const auto& [stage, picture] : {std::pair{0, 1}, {11, 1}, {2, 7}, {1, 0}})
        EXPECT_FALSE(PictorialArraySelection(stage, picture));

    // This sign differs from its mirror image across the diagonal, so a mix-up of columns and rows
    // would show here.
    const SignGrid lopsided = PictorialArraySelection(5, 3)->grid;
    EXPECT_FALSE(lopsided.riverbed({.column = 2, .row = 0}));
    EXPECT_TRUE(lopsided.riverbed({.column = 0, .row = 2}));
}

TEST(SignChoices, AreSixDifferentPicturesWithTheAnswerInAnySlot) {
    Random random(1);
    for (const int stage : {1, 7}) {
        std::map<std::ptrdiff_t, int> answersBySlot;
        std::set<int> seen;
        for (int draw = 0; draw < 600; ++draw) {
            const Choices choices = drawChoices(stage, 4, random);
            ASSERT_EQ(std::set(choices.begin(), choices.end()).size(), choices.size());
            ++answersBySlot[std::ranges::find(choices, 4) - choices.begin()];
            seen.insert(choices.begin(), choices.end());
        }
        // Each draw holds six pictures, so on stage 1 only the repeats can show that all ten get
        // their turn.
        EXPECT_EQ(std::ssize(seen), pictureCount(stage));
        EXPECT_EQ(answersBySlot.size(), 6U);
        // 600 draws over six slots average 100 each, and 35 is almost four standard deviations,
        // wide enough for an even draw.
        for (const auto& [slot, count] : answersBySlot)
            EXPECT_NEAR(count, 100, 35) << "slot " << slot;
    }
}

TEST(SignRewards, GoldIsPaidEveryTimeAndEachDiamondOnce) {
    struct Play {
        int rightAnswers, diamondsAfter, completed, perfected;
    };
    GameState state;
    for (const Play play : {Play{0, 0, 0, 0},
                            {1, 1, 1, 0},
                            {1, 1, 1, 0},
                            {2, 2, 1, 0},
                            {3, 3, 1, 1},
                            {1, 3, 1, 1},
                            {3, 3, 1, 1}}) {
        // The result reports what this play earned, even when the state gains nothing new from it.
        EXPECT_EQ(payLevel(state, 4, play.rightAnswers).diamonds, play.rightAnswers);
        EXPECT_EQ(state.PictorialLevelDiamondArray[3], play.diamondsAfter);
        EXPECT_EQ(state.TotalDiamonds, play.diamondsAfter);
        EXPECT_EQ(state.counter(Award::LevelsCompleted), play.completed);
        EXPECT_EQ(state.counter(Award::PerfectedLevels), play.perfected);
    }
    // The right answers add up to 0 + 1 + 1 + 2 + 3 + 1 + 3 = 11, and each pays 60 gold on stage
    // 4, repeats included.
    EXPECT_EQ(state.counter(Award::SignsDiscovered), 11);
    EXPECT_EQ(state.TotalGold, 11 * 60);
    EXPECT_EQ(state.counter(Award::GoldCollected), 11 * 60);
}

} // namespace
} // namespace kestrow::signs
