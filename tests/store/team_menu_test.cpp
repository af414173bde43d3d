/*
 * Levels heroes up on the team menu and checks the cards, the dialog and the save. A level-up
 * takes two taps, PurchaseUpgrade and then Yes, and Yes acts on the hero whose card is in view at
 * that moment. Reaching level n costs n diamonds and adds 5n health, 1 defence and n attack; the
 * balances and rows expected here rest on that rule. Closing the menu does not close an open
 * confirmation.
 */
#include "support/campaign.h"

#include <gmock/gmock.h>

namespace kestrow {
namespace {

using testing::Contains;

constexpr const char* TooFewDiamonds = "You Do Not Have Enough Diamonds To Upgrade Character!";
constexpr const char* AtMaxLevel = "You Have Reached Max Level With This Character!";

// Jesse, Powell and Austin have joined; Jeb, on the fourth card, has not.
GameState withDiamonds(int diamonds, bool awardPaid = true) {
    GameState save = openWorld();
    save.TotalDiamonds = diamonds;
    // With awardPaid false the tiers are 0, so a level-up can still bring a payout that changes
    // the balance.
    save.AwardCompletionArray[static_cast<std::size_t>(Award::TimesCharactersLeveledUp)].fill(awardPaid);
    return save;
}

void openTeam(TestGame& game) {
    game.openMap();
    game->tap("OpenTeamSelect");
}

void levelUp(TestGame& game) {
    game->tap("PurchaseUpgrade");
    game->tap("TeamUpgradeConfirmationMenu.Yes");
}

// By its tip, which no dialog covers.
void slideRight(TestGame& game) {
    const Rect arrow = game->node("CharacterCaredSelectMenu.Right").stageBounds();
    game->tapAt({arrow.right() - 4, arrow.centre().y});
    game.seconds(0.4);
}

// The levels cost 1 + 2 + ... + 12 = 78. The first eleven use 66, which leaves just the 12 for the
// last.
TEST(TeamMenu, TwelveLevelsCost78DiamondsAndAreTheLast) {
    TestGame game(withDiamonds(78));
    openTeam(game);
    for (int level = 1; level <= 11; ++level)
        levelUp(game);
    EXPECT_THAT(game->sounds(), Contains("UpgradeSFX"));

    game->tap("PurchaseUpgrade");
    EXPECT_EQ(game.text("UpgradeCost"), "12");
    EXPECT_EQ(game.text("CharName"), "Jesse");
    // The two texts are joined with nothing between them, so the arrow belongs to one of them.
    // Level 12 adds 5 * 12 = 60 health.
    EXPECT_EQ(game.text("HealthCurrent") + game.text("HealthNew"), "430 >> 490");
    EXPECT_EQ(game.text("DefenseCurrent") + game.text("DefenseNew"), "21 >> 22");
    EXPECT_EQ(game.text("AttackCurrent") + game.text("AttackNew"), "106 >> 118");
    game->tap("TeamUpgradeConfirmationMenu.No");
    EXPECT_EQ(game.text("Card1.Level"), "Lvl. 11");

    levelUp(game);
    EXPECT_EQ(game.text("Card1.Health"), "490");
    EXPECT_EQ(game.text("TotalDiamondText"), "0");
    const GameState stored = game.stored();
    EXPECT_EQ(stored.CharacterBattleArray[0], battleRow(490, 22, 118));
    EXPECT_EQ(stored.CharacterLevelArray[0], 12);
    EXPECT_EQ(stored.TotalDiamonds, 0);
    EXPECT_EQ(stored.counter(Award::TimesCharactersLeveledUp), 12);

    game.restart();
    openTeam(game);
    game->tap("PurchaseUpgrade");
    // The balance is 0 as well, so the level limit has to be checked ahead of the price.
    EXPECT_EQ(game.text("NoticeText"), AtMaxLevel);
}

TEST(TeamMenu, EachCardLevelsUpItsOwnHero) {
    GameState save = withDiamonds(500);
    std::fill_n(save.CharacterUnlockedArray.begin(), HeroCount, 1);
    TestGame game(save);
    openTeam(game);
    for (std::size_t hero = 0; hero < HeroCount; ++hero) {
        // Copied before the level-up and then changed by the rule. Whole arrays are compared, so a
        // change to another hero's entry fails too.
        GameState expected = game.state();
        // The new level is also the price: a hero at level 0 pays 1 diamond and gains 5 health, 1
        // defence and 1 attack.
        const int level = ++expected.CharacterLevelArray[hero];
        BattleRow& row = expected.CharacterBattleArray[hero];
        row = battleRow(row[0] + 5 * level, row[1] + 1, row[2] + level);

        EXPECT_EQ(game.text("Card" + std::to_string(hero + 1) + ".Name"), HeroNames[hero]);
        levelUp(game);
        EXPECT_EQ(game.state().CharacterBattleArray, expected.CharacterBattleArray);
        EXPECT_EQ(game.state().CharacterLevelArray, expected.CharacterLevelArray);
        EXPECT_EQ(game.state().TotalDiamonds, expected.TotalDiamonds - level);
        slideRight(game);
    }
    EXPECT_EQ(game->node("Card13").stageBounds().centre(), (Point{240, 400}));
}

// The first level-up earns an award, whose diamond pays for part of the third.
TEST(TeamMenu, AnAwardPaidMeanwhileShowsAndCountsAtOnce) {
    TestGame game(withDiamonds(5, false));
    openTeam(game);
    levelUp(game);
    levelUp(game);
    // 5 - 1 + 1 - 2 = 3, just enough for the third level. Without the award it would be 2, one
    // short.
    EXPECT_EQ(game.state().TotalDiamonds, 3);
    EXPECT_EQ(game.text("TotalDiamondText"), "3");
    levelUp(game);
    EXPECT_EQ(game.text("Card1.Level"), "Lvl. 3");
    EXPECT_EQ(game.state().TotalDiamonds, 0);
    EXPECT_EQ(game.text("TotalDiamondText"), "0");
}

TEST(TeamMenu, YesChecksAgainForTheHeroThatHasSlidUnderIt) {
    // The confirmation opens for Jesse, whose first level costs 1. Of the heroes that slide under
    // it, the second is at level 12, the third needs 5 diamonds and there are 4, and the fourth is
    // locked, which the null notice stands for.
    GameState save = withDiamonds(4);
    save.CharacterLevelArray[1] = 12;
    save.CharacterLevelArray[2] = 4;
    const struct {
        int slides;
        const char* notice;
    } cases[] = {{1, AtMaxLevel}, {2, TooFewDiamonds}, {3, nullptr}};
    for (const auto& [slides, notice] : cases) {
        SCOPED_TRACE(slides);
        TestGame game(save);
        openTeam(game);
        game->tap("PurchaseUpgrade");
        for (int i = 0; i < slides; ++i)
            slideRight(game);
        game->tap("TeamUpgradeConfirmationMenu.Yes");

        EXPECT_EQ(game.state().TotalDiamonds, 4);
        EXPECT_EQ(game.state().CharacterLevelArray, save.CharacterLevelArray);
        if (notice) {
            EXPECT_EQ(game.text("NoticeText"), notice);
        } else {
            EXPECT_EQ(game.text("Card4.LockedText"), "Locked");
            EXPECT_TRUE(game->node("Card4.Char1").tint);
            EXPECT_FALSE(game.showing("PurchaseUpgrade"));
            EXPECT_FALSE(game.showing("UpgradeCost"));
        }
    }
}

TEST(TeamMenu, AConfirmationOutlastsClosingButNotTheDiamondsSpentInTheStore) {
    TestGame game(withDiamonds(1));
    openTeam(game);
    game->tap("PurchaseUpgrade");
    // The store purchase on the way takes the one diamond. PurchaseUpgrade is not tapped again, so
    // Yes can be reached only if the first confirmation is still up.
    for (const char* button : {"CharacterCaredSelectMenu.ExitMenu", "GotoStore", "CharTab", "RevealStats",
                               "StoreBG.Purchase", "OpenTeamSelect", "TeamUpgradeConfirmationMenu.Yes"})
        game->tap(button);
    EXPECT_EQ(game.text("NoticeText"), TooFewDiamonds);
    EXPECT_EQ(game.state().TotalDiamonds, 0);
    EXPECT_EQ(game.state().CharacterLevelArray[0], 0);

    game->back();
    EXPECT_FALSE(game.showing("CharacterCaredSelectMenu"));
    EXPECT_FALSE(game.showing("StoreMenu"));
}

} // namespace
} // namespace kestrow
