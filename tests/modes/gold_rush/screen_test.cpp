/*
 * Plays gold rush levels through the whole game, tapping named nodes as a player would and reading
 * back texts, drawn bodies and both the live and the stored state. A play goes through the
 * fixture's helpers in a fixed order: enter opens the map and the level, start sets the field
 * going, digColumn frees nuggets and cashIn ends the play and waits for the results. The tests
 * cover what a play pays, what a retry or an exit keeps, and when the field stands still.
 */
#include "modes/gold_rush/prospector_arrays.h"
#include "support/campaign.h"
#include "support/play_gold_rush.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace kestrow {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class GoldRush : public testing::Test {
protected:
    void enter(int level) {
        game.openMap();
        enterLevel(game, "ProspectStage" + std::to_string(level));
    }

    // On level 1 the tutorial comes first and has to be tapped away before the start button; other
    // levels go straight to the button.
    void start() {
        if (game.showing("TutorialScreen3"))
            game->tap("TutorialScreen3");
        game->tap("StartProspectLevel.ClickHere");
    }

    // Compares only the direct children of Field.Bodies, so a symbol nested deeper in a drawing is
    // not counted.
    long drawn(std::string_view symbol) {
        return std::ranges::count(game->node("Field.Bodies").children(), symbol,
                                  [](const NodePtr& drawing) { return drawing->symbol; });
    }

    // On level 1, from the top down, and too fast for the nugget above it to tip over and jam in its gap.
    void digColumn(double x) {
        // Ten rows 43 apart, from y 290 down to 677, which is a whole column of level 1.
        for (int row = 0; row < 10; ++row) {
            game->tapAt({x, 290.0 + 43 * row});
        }
        // Gives the freed nugget time to reach its bin, since one that arrives after the cash-in
        // pays nothing.
        game.seconds(1.5);
    }

    void cashIn() {
        game->tap("CashinGold");
        game.waitFor("LevelOverMenu.Return");
    }

    TestGame game{openWorld()};
};

class GoldRushLevel : public GoldRush, public testing::WithParamInterface<int> {};

TEST_P(GoldRushLevel, CanBeWonOutright) {
    const int level = GetParam();
    enter(level);
    EXPECT_EQ(game.text("StageID"), "Stage " + std::to_string(level));
    EXPECT_EQ(game.showing("TutorialScreen3"), level == 1);

    winGoldRush(game, level);
    EXPECT_EQ(game.text("RankingText"), "A Rank");
    // Three nuggets at 15 gold times the level each: 45 on level 1 and 90 on level 2.
    EXPECT_EQ(game.text("Line3Count"), std::to_string(45 * level));
    const GameState stored = game.stored();
    EXPECT_EQ(stored.TotalGold, 45 * level);
    EXPECT_EQ(stored.ProspectorLevelDiamondArray[level - 1], 3);
    EXPECT_EQ(stored.counter(Award::PerfectedLevels), 1);

    game->tap("LevelOverMenu.Return");
    game.waitForCurtain();
    EXPECT_TRUE(game.showing("StageSelect"));
}

INSTANTIATE_TEST_SUITE_P(All, GoldRushLevel, testing::Range(1, gold::ProspectorArrays::LevelCount + 1));

TEST_F(GoldRush, RanksByNuggetsAndPaysOnlyNewDiamonds) {
    // Gold is the running total over the plays, 0, 15, 15 + 30 and 45 + 15, while entry is the
    // best diamond count so far, which the weaker last play leaves at 2.
    const struct {
        std::vector<double> columns;
        std::string rank;
        int gold, entry;
    } plays[] = {{{}, "F Rank", 0, 0},
                 {{140}, "C Rank", 15, 1},
                 {{140, 400}, "B Rank", 45, 2},
                 {{400}, "C Rank", 60, 2}};

    enter(1);
    const int diamonds = game.state().TotalDiamonds;
    for (const auto& play : plays) {
        EXPECT_TRUE(game.showing("TutorialScreen3"));
        EXPECT_FALSE(game.showing("DirtPhys"));
        start();
        for (const double x : play.columns)
            digColumn(x);
        cashIn();

        EXPECT_EQ(game.text("RankingText"), play.rank);
        EXPECT_EQ(game.text("Line1Count"), std::to_string(10 * play.columns.size()));
        const GameState stored = game.stored();
        EXPECT_EQ(stored.TotalGold, play.gold);
        EXPECT_EQ(stored.ProspectorLevelDiamondArray[0], play.entry);
        // The level counts as completed from its first diamond and only once, however often it is
        // played again.
        EXPECT_EQ(stored.counter(Award::LevelsCompleted), std::min(play.entry, 1));
        game->tap("TryAgain");
    }
    // Digging 10 and 25 pieces earns an award's first two tiers, of a diamond each.
    EXPECT_EQ(game.state().counter(Award::GoldRushDirtDestroyed), 40);
    // Two diamonds come from the level, as its best result is two nuggets, and two from the
    // award's tiers.
    EXPECT_EQ(game.state().TotalDiamonds, diamonds + 2 + 2);
    EXPECT_EQ(game.state().counter(Award::PerfectedLevels), 0);
    EXPECT_EQ(game.state().LevelsPlayed, 4);
}

TEST_F(GoldRush, ShowsTheTimeWithoutStrayDigits) {
    enter(2);
    start();
    // 580 frames at 60 a second are 9.67 seconds, which has to come out rounded to one decimal.
    game->frames(580); // With a frame of each tap, 9.7 seconds.
    cashIn();
    EXPECT_EQ(game.text("Line2Count"), "9.7");
}

TEST_F(GoldRush, ANuggetThatArrivesAfterCashInSoundsButPaysNothing) {
    enter(1);
    start();
    // Reading the sounds also clears them, so the checks below hear only what follows.
    game->sounds();
    game->tapAt(game->node("gold1").stageBounds().centre());
    EXPECT_THAT(game->sounds(), IsEmpty());
    game->tapAt({140, 290});
    EXPECT_THAT(game->sounds(), ElementsAre("ExplodeSFX"));
    for (int row = 1; row < 10; ++row)
        game->tapAt({140, 290.0 + 43 * row});
    game->tap("CashinGold");

    game->setActive(false); // Which no longer freezes the field.
    // Neither this tap nor the second cash-in may have an effect: 30 slabs less the ten dug leave
    // the 20 counted below.
    game->tapAt({400, 500});
    game->tap("CashinGold");
    game.seconds(2);
    EXPECT_THAT(game->sounds(), Contains("GoldRushCorrectBig").Times(1));
    EXPECT_EQ(drawn("DirtPhys"), 20);
    EXPECT_EQ(game.text("RankingText"), "F Rank");
    EXPECT_EQ(game.state().TotalGold, 0);
    EXPECT_EQ(game.state().counter(Award::GoldRushDirtDestroyed), 10);
}

TEST_F(GoldRush, RunsOnUnderThePauseOverlayAndLeavesUnpaid) {
    enter(1);
    start();
    digColumn(140);
    game->back();
    // With the second and a half of digColumn and its taps this makes about 520 frames, so balls
    // have come at 210 and 420 but not yet at 630.
    game.seconds(7);
    EXPECT_EQ(drawn("DirtPhysRad"), 2);

    game->tapAt({440, 680});
    EXPECT_FALSE(game.showing("PauseScreen"));
    EXPECT_EQ(drawn("DirtPhys"), 19) << "the touch that goes on is also a tap on the field";

    game->back();
    game->tap("ExitStage");
    game.waitForCurtain();
    // The nugget freed above pays nothing without a cash-in, yet the play still counts as played.
    EXPECT_EQ(game.state().TotalGold, 0);
    EXPECT_EQ(game.state().LevelsPlayed, 1);

    enterLevel(game, "ProspectStage2");
    EXPECT_FALSE(game.showing("PauseScreen"));
    EXPECT_FALSE(game.showing("DirtPhys"));
}

TEST_F(GoldRush, StandsStillWhileInactiveAndThenWaitsAWholeInterval) {
    enter(3);
    start();
    game->frames(5);
    game->setActive(false);
    const Point nugget = game->node("gold1").position();
    game.seconds(10);
    EXPECT_EQ(game->node("gold1").position(), nugget);

    game->setActive(true);
    // The wait starts afresh on activation. If the frames played before the break still counted,
    // the ball would come at least five frames sooner and the check for none would fail.
    game->frames(209);
    EXPECT_GT(game->node("gold1").y, nugget.y);
    EXPECT_EQ(drawn("DirtPhysRad"), 0);
    game->frames(1);
    EXPECT_EQ(drawn("DirtPhysRad"), 1);
}

} // namespace
} // namespace kestrow
