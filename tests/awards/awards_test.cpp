/*
 * Checks how awards are paid, reported and shown by running whole games from prepared saves. A
 * test sets counters in a save, lets the game run or taps its way through it, and then reads the
 * paid tiers, the diamonds, the report file or the texts on the page. The page tests go through
 * openAwards() first, which starts from the map.
 */
#include "support/campaign.h"

#include <gmock/gmock.h>

#include <fstream>

namespace kestrow {
namespace {

using testing::ElementsAre;

void openAwards(TestGame& game) {
    game.openMap();
    game->tap("GotoStore");
    game->tap("AwardsTab");
}

// The diamonds are running totals over the tiers met, which pay 1, 1, 2, 2 and 3: 15000 gold meets
// three tiers and gives 1 + 1 + 2 = 4. The pairs 999 and 1000, and 14999 and 15000, show that a
// tier is met at its exact count.
TEST(AwardCheck, PaysEachTierThatIsReachedOnce) {
    const struct {
        double goldCollected;
        int tiers, diamonds;
    } cases[] = {{999, 0, 0}, {1000, 1, 1}, {14999, 2, 2}, {15000, 3, 4}, {35000, 4, 6}, {1e6, 5, 9}};
    for (const auto& [goldCollected, tiers, diamonds] : cases) {
        SCOPED_TRACE(goldCollected);
        GameState save = seasonedState();
        save.raise(Award::GoldCollected, goldCollected);
        TestGame game(save);
        game.seconds(1);
        EXPECT_EQ(std::ranges::count(game.state().AwardCompletionArray[2], 1), tiers);
        EXPECT_EQ(game.state().TotalDiamonds, diamonds);
        // A second start finds the same counters still above their tiers and must not pay for them
        // again.
        game.restart();
        EXPECT_EQ(game.state().TotalDiamonds, diamonds);
    }
}

// Each tier that a counter meets was paid when the counter met it, so a save that lost the row of paid tiers
// but kept the counters pays none of them again, however often that row is lost.
TEST(AwardCheck, PaysNothingAgainWhenTheRowOfPaidTiersIsLost) {
    GameState save = seasonedState();
    save.TotalDiamonds = 1019;
    for (std::size_t award = 0; award < AwardCount; ++award) {
        // From none of an award's tiers to all five.
        const auto& needed = AwardCompletionCountNeededArray[award];
        // Even awards sit exactly on a threshold and odd ones a point above it: award 0 is at its
        // first, award 1 one past its second, and award 5 at 0.
        save.AwardCounterArray[award] = award % 6 == 5 ? 0 : needed[award % 6] + award % 2;
        for (std::size_t tier = 0; tier < TierCount; ++tier)
            save.AwardCompletionArray[award][tier] = save.AwardCounterArray[award] >= needed[tier] ? 1 : 0;
    }
    const GameState fresh;
    const struct {
        std::vector<std::string> lost;
        GameState after;
    } cases[] = {
        {{"awardcompletionarray"}, save},
        {{"awardcounterarray"},
         [&] {
             GameState after = save;
             after.AwardCounterArray = fresh.AwardCounterArray;
             return after;
         }()},
        {{"awardcompletionarray", "awardcounterarray"},
         [&] {
             GameState after = save;
             after.AwardCounterArray = fresh.AwardCounterArray;
             after.AwardCompletionArray = fresh.AwardCompletionArray;
             return after;
         }()},
    };
    for (const auto& [lost, after] : cases) {
        SCOPED_TRACE(testing::PrintToString(lost));
        const TempFolder folder;
        writeSave(folder.path(), save);
        // The second launch damages the file that the first one left behind, so a payment that
        // came only after a repair would show too.
        for (int launch = 0; launch < 2; ++launch) {
            SaveFile::Rows damage;
            for (const std::string& key : lost)
                damage[key] = "null";
            SaveFile(folder.path(), Console(std::cerr, false)).write(damage, false);
            std::ostringstream log;
            Driver game(testAssets(), folder.path(), 1, Console(log, false));
            game.frames(600);
            // Shows that the damage was noticed. Without this, the case that expects the whole
            // save back would also pass on an undamaged file.
            ASSERT_TRUE(game.find("DamageNotice")) << launch;
            const GameState& state = game.context().state;
            EXPECT_EQ(state.TotalDiamonds, 1019) << launch;
            EXPECT_EQ(state.AwardCounterArray, after.AwardCounterArray) << launch;
            EXPECT_EQ(state.AwardCompletionArray, after.AwardCompletionArray) << launch;
        }
    }
}

TEST(AwardCheck, ReportsLostAlliesOnlyAtTheLastTier) {
    for (const auto& [lost, report] : {std::pair{89, ""}, {90, "award14 1"}}) {
        GameState save = seasonedState();
        save.raise(Award::AlliesDefeated, lost);
        save.raise(Award::SpecialsUsed, 300);
        TestGame game(save);
        std::string line;
        // If there is no file to read, the line stays empty, which is what 89 lost allies expect.
        std::getline(std::ifstream(game.saveFolder() / "achievements.txt"), line);
        EXPECT_EQ(line, report);
    }
}

TEST(AwardsPage, NamesTheNextTierAndItsReward) {
    GameState save = openWorld();
    save.raise(Award::FlawlessVictories, 2);
    save.raise(Award::GoldCollected, 35000);
    save.raise(Award::DamageHealed, 1500);
    save.raise(Award::SpecialsUsed, 301);
    TestGame game(save);
    openAwards(game);
    EXPECT_EQ(game.text("DescriptionBox.Text"), "Select Award to see Requirements to Earn");

    const struct {
        const char* pressed;
        const char* requirement;
        const char* count;
        std::string reward;
        Point slot;
    } cases[] = {
        {"Award0",
         "Unlock Flawless Victory Award 2 by winning 5 Showdown battles without losing an Ally.",
         "Flawless Victories: 2",
         "1",
         {0, 5}},
        {"Award2_0",
         "Unlock Gold Collected Award 5 by collecting 75000 Gold.",
         "Gold Collected: 35000",
         "3",
         {0, 86}},
        {"Award20", "All Awards Achieved", "Specials Used: 301", "", {306, 86}},
        {"Award8",
         "Unlock Damage Healed Award 3 by healing 5000 points of damage on allies.",
         "Damage Healed: 1500",
         "2",
         {0, 326}},
        {"Award14_4",
         "Unlock Characters Lost Award 1 by having  1 allies defeated in battle.",
         "Characters Lost: 0",
         "1",
         {155, 206}},
    };
    // The tier in a button's name does not decide the text: Award2_0 leads to tier 5 because 35000
    // gold has met four, and Award14_4 to tier 1. An empty reward marks an award with no tier
    // left, for which the diamond and the reward label must be hidden.
    for (const auto& [pressed, requirement, count, reward, slot] : cases) {
        SCOPED_TRACE(pressed);
        game->tap(pressed);
        EXPECT_EQ(game.text("DescriptionBox.Text"), requirement);
        EXPECT_EQ(game.text("AwardCount"), count);
        EXPECT_EQ(game.text("StoreBG.Cost"), reward);
        EXPECT_EQ(game.showing("StoreBG.Diamond2"), !reward.empty());
        EXPECT_EQ(game.showing("RewardText"), !reward.empty());
        EXPECT_FALSE(game.showing("StoreBG.Purchase"));
        EXPECT_EQ(game->node("AwardsMenu.Highlight").position(), slot);
    }
}

TEST(AwardsPage, ShowsATierEarnedInTheStore) {
    GameState save = openWorld();
    save.raise(Award::MenuItemsClicked, 23);
    TestGame game(save);
    openAwards(game);
    // Both rounds press the same three buttons and end on the awards page. The presses themselves
    // raise the counter from 23, and the first tier must fall in the second round, where `earned`
    // adds 1 to the expected diamonds.
    for (const bool earned : {false, true}) {
        for (const char* button : {"ItemTab", "Health1", "AwardsTab"})
            game->tap(button);
        EXPECT_EQ(game.showing("Award13_0.Locked"), !earned);
        EXPECT_EQ(game.state().TotalDiamonds, save.TotalDiamonds + earned);
    }
    EXPECT_THAT(game.state().AwardCompletionArray[13], ElementsAre(1, 0, 0, 0, 0));
}

} // namespace
} // namespace kestrow
