/*
 * Plays the store by tapping named widgets, then compares what the screen says with the running
 * state and with the save. A test makes a save with withPurse, starts a TestGame on it and opens
 * the store through the map; buy then taps an icon and the Purchase button, and priceLine sums up
 * the resulting offer as one string. Several purses come out at exactly zero or sit right at a
 * limit, so a changed price also means a changed purse.
 */
#include "store/catalogue.h"
#include "support/campaign.h"

#include <gmock/gmock.h>

namespace kestrow {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Every award is marked as paid, so that no payout disturbs the balances.
GameState withPurse(int gold, int diamonds) {
    GameState save = openWorld();
    save.TotalGold = gold;
    save.TotalDiamonds = diamonds;
    for (auto& tiers : save.AwardCompletionArray)
        tiers.fill(1);
    return save;
}

void openStore(TestGame& game) {
    game.openMap();
    game->tap("GotoStore");
}

// Acts on whichever tab is open, so CharTab has to be tapped before buying an upgrade. The outcome
// is not checked, and refusals can go through here too.
void buy(TestGame& game, const std::string& icon) {
    game->tap("StoreMenu." + icon);
    game->tap("StoreBG.Purchase");
}

// The amount, and then each widget of the price line that shows.
std::string priceLine(const TestGame& game) {
    // The amount is read whether or not it shows, so an empty result means that Cost is blank and
    // that none of the listed widgets is up. A tonic on offer gives "200 Gold2 Purchase"; a locked
    // upgrade, with a blank amount, gives "LockedText".
    std::string line = game.text("StoreBG.Cost");
    for (const std::string widget :
         {"Gold2", "Diamond2", "Purchase", "PurchasedText", "LockedText", "RewardText"})
        if (game.showing("StoreBG." + widget))
            line += (line.empty() ? "" : " ") + widget;
    return line;
}

TEST(Store, EveryItemIsSoldAtItsPriceAndSavedAtOnce) {
    // Three kinds of tonic at 2075 a set make 6225 and the four packs add 17250, so the purse
    // holds 23475 and the last purchase leaves exactly 0.
    int gold = 3 * (200 + 425 + 650 + 800) + 1000 + 2750 + 4500 + 9000;
    TestGame game(withPurse(gold, 0));
    openStore(game);

    // Lowers gold through its reference, so the expected balance carries over from one sale to the
    // next. The save is read right after the tap, which fails if saving is put off.
    const auto sell = [&](const std::string& icon, int price) {
        SCOPED_TRACE(icon);
        buy(game, icon);
        gold -= price;
        EXPECT_EQ(priceLine(game), std::to_string(price) + " Gold2 Purchase");
        EXPECT_EQ(game.text("StoreBG.GoldCount"), std::to_string(gold));
        EXPECT_EQ(game.stored().TotalGold, gold);
    };
    for (const auto& [kind, stocks] : {std::pair{"Health", &GameState::HealthItemsArray},
                                       {"Attack", &GameState::AttackItemsArray},
                                       {"Defense", &GameState::DefenseItemsArray}}) {
        std::size_t grade = 0;
        for (const int price : {200, 425, 650, 800}) {
            const std::string icon = kind + std::to_string(grade + 1);
            EXPECT_EQ(game.text(icon + "Count"), "0");
            sell(icon, price);
            EXPECT_THAT(game.text("DescriptionBox.Text"), HasSubstr(kind + std::string(" Tonic")));
            EXPECT_EQ(game.text(icon + "Count"), "1");
            // grade moves on after its last use in this pass. Icons count from 1 and the array
            // from 0, so Health1 is checked against entry 0.
            EXPECT_EQ((game.stored().*stocks)[grade++], 1);
        }
    }
    int pack = 0;
    // The second number is the running balance, not the pack's size: the packs give 1, 3, 5 and 10
    // diamonds.
    for (const auto& [price, balance] : {std::pair{1000, 1}, {2750, 4}, {4500, 9}, {9000, 19}}) {
        sell("Diamond" + std::to_string(++pack), price);
        EXPECT_EQ(game.text("StoreBG.DiamondCount"), std::to_string(balance));
    }

    game.restart();
    EXPECT_EQ(game.state().TotalGold, 0);
    EXPECT_EQ(game.state().TotalDiamonds, 19);
    EXPECT_THAT(game.state().DefenseItemsArray, ElementsAre(1, 1, 1, 1));
    // Twelve tonics and four packs. The clicks come to 16 as well, so the taps on Purchase are not
    // among them.
    EXPECT_EQ(game.state().counter(Award::ItemsPurchased), 16);
    EXPECT_EQ(game.state().counter(Award::MenuItemsClicked), 16);
}

TEST(Store, ARefusalShowsTheNoticeAndTakesNothing) {
    const struct {
        const char* why;
        const char* tab;
        const char* icon;
        int gold, diamonds;
    } cases[] = {
        {"too little gold", "ItemTab", "Attack2", 424, 0},
        {"too little gold for a pack", "ItemTab", "Diamond1", 999, 0},
        {"a full stock", "ItemTab", "Health1", 5000, 0},
        {"too many diamonds", "ItemTab", "Diamond1", 5000, 9999},
        {"too few diamonds", "CharTab", "CPPlus1", 5000, 2},
    };
    for (const auto& [why, tab, icon, gold, diamonds] : cases) {
        SCOPED_TRACE(why);
        GameState save = withPurse(gold, diamonds);
        save.HealthItemsArray[0] = 99;
        TestGame game(save);
        openStore(game);
        game->tap(tab);
        buy(game, icon);

        EXPECT_THAT(game->sounds(), Contains("PurchaseSFX"));
        // A refusal could leave the running state alone and still alter the save, or the reverse,
        // so both are compared.
        for (const GameState& after : {game.state(), game.stored()}) {
            EXPECT_EQ(after.TotalGold, gold);
            EXPECT_EQ(after.TotalDiamonds, diamonds);
            EXPECT_EQ(after.HealthItemsArray, save.HealthItemsArray);
            EXPECT_EQ(after.AttackItemsArray, save.AttackItemsArray);
            EXPECT_EQ(after.Purchased, save.Purchased);
            EXPECT_EQ(after.counter(Award::ItemsPurchased), 0);
        }
        game->tap("StoreLackofFundsNotice.Continue");
        EXPECT_FALSE(game.showing("StoreLackofFundsNotice"));
    }
}

// The near side of the limits refused above. 9200 pays for a tonic at 200 and a pack at 9000, and
// a stock of 98 may still become 99. The diamond limit applies to the balance before the purchase:
// 9998 lets in a pack of 10 and ends at 10008.
TEST(Store, TheLastTonicAndTheLastPackAreStillSold) {
    GameState save = withPurse(9200, 9998);
    save.HealthItemsArray[0] = 98;
    TestGame game(save);
    openStore(game);
    buy(game, "Health1");
    buy(game, "Diamond4");
    EXPECT_EQ(game.state().HealthItemsArray[0], 99);
    EXPECT_EQ(game.state().TotalDiamonds, 10008);
}

// Each upgrade needs the one before it in its chain. Every chain starts with one that needs nothing, and
// every upgrade is on one chain.
std::vector<std::vector<store::UpgradeOffer>> upgradeChains() {
    std::vector<std::vector<store::UpgradeOffer>> chains;
    std::size_t offered = 0;
    for (const store::UpgradeOffer& first : store::upgrades()) {
        if (prerequisiteOf(first.upgrade))
            continue;
        auto& chain = chains.emplace_back(1, first);
        // Each pass adds at most one follower and then starts again from the top of the list, so
        // the offers need not be listed in chain order. The first pass that finds none ends the
        // chain.
        for (bool longer = true; longer;) {
            longer = false;
            for (const store::UpgradeOffer& offer : store::upgrades())
                if (prerequisiteOf(offer.upgrade) == chain.back().upgrade && !longer) {
                    chain.push_back(offer);
                    longer = true;
                }
        }
        offered += chain.size();
    }
    // An upgrade that shares its prerequisite with another, or sits in a ring with no start, is
    // left out of the chains and makes this count fall short.
    EXPECT_EQ(offered, UpgradeCount);
    return chains;
}

TEST(Store, EveryChainOfUpgradesIsBoughtInOrder) {
    const auto chains = upgradeChains();
    int diamonds = 0;
    for (const store::UpgradeOffer& offer : store::upgrades())
        diamonds += offer.cost;
    TestGame game(withPurse(0, diamonds));
    openStore(game);
    game->tap("CharTab");
    for (const auto& chain : chains) {
        for (auto step = chain.begin(); step != chain.end(); ++step) {
            const std::string icon(step->name);
            SCOPED_TRACE(icon);
            // Tapping the later links moves the selection, so the step itself has to be tapped
            // again before Purchase. In a chain of three, two are found locked before the first
            // purchase and one before the second.
            for (auto later = step + 1; later != chain.end(); ++later) {
                game->tap(std::string(later->name));
                EXPECT_EQ(priceLine(game), "LockedText");
                EXPECT_EQ(game->node(std::string(later->name)).alpha, 0.25);
            }
            game->tap(icon);
            EXPECT_EQ(game->node(icon).alpha, 1);
            EXPECT_FALSE(game.showing(icon + ".Purchased"));
            EXPECT_EQ(priceLine(game), std::to_string(step->cost) + " Diamond2 Purchase");

            game->tap("StoreBG.Purchase");
            EXPECT_EQ(priceLine(game), "PurchasedText");
            const GameState stored = game.stored();
            EXPECT_TRUE(stored.purchased(step->upgrade));
            EXPECT_EQ(stored.TotalDiamonds, diamonds -= step->cost);
        }
    }
    EXPECT_EQ(diamonds, 0);
    EXPECT_EQ(game.state().counter(Award::ItemsPurchased), 0);

    game.restart();
    openStore(game);
    game->tap("CharTab");
    for (const auto& chain : chains) {
        for (const store::UpgradeOffer& step : chain) {
            const std::string icon(step.name);
            game->tap(icon);
            EXPECT_TRUE(game.showing(icon + ".Purchased")) << icon;
            EXPECT_EQ(priceLine(game), "PurchasedText") << icon;
        }
    }
}

TEST(Store, OnlyTheBackKeyKeepsTheSelection) {
    TestGame game(withPurse(1000, 10));
    openStore(game);
    game->tap("Health1");
    EXPECT_EQ(game->node("ItemPurchase.Highlight").position(),
              game->node("Health1").position() - (Point{1.5, 1.5}));
    game->tap("CharTab");
    EXPECT_EQ(priceLine(game), "");

    game->tap("CPPlus1");
    game->back();
    EXPECT_FALSE(game.showing("StoreMenu"));
    EXPECT_FALSE(game->context().requests.AddExitMenu);
    game->tap("GotoStore");
    // No icon has been tapped since the store was reopened, so this buys CPPlus1 only if the back
    // key kept the selection. A Health1 still selected would have cost 200 gold.
    game->tap("StoreBG.Purchase");
    EXPECT_TRUE(game.state().purchased(Upgrade::CPPlus1));
    EXPECT_EQ(game.state().TotalGold, 1000);

    game->tap("CloseMenu");
    EXPECT_FALSE(game.showing("StoreMenu"));
    game->tap("GotoStore");
    EXPECT_EQ(game.text("DescriptionBox.Text"), "Select an Item you are Interested in Purchasing");
    EXPECT_EQ(game->node("ItemPurchase.Highlight").x, 1000);
    EXPECT_EQ(priceLine(game), "");
}

TEST(Store, ADataResetTakesBackMarkersUnlocksAndAwards) {
    GameState save = withPurse(0, 50);
    save.purchased(Upgrade::CPPlus1) = true;
    TestGame game(save);
    openStore(game);
    game->tap("AwardsTab");
    ASSERT_FALSE(game.showing("Award3_0.Locked"));
    game->tap("CharTab");
    game->tap("CPPlus2");
    ASSERT_TRUE(game.showing("CPPlus1.Purchased"));

    game->tap("StageSelect.MainMenu");
    game.waitForCurtain();
    for (const char* button : {"Options", "ResetData", "Yes"}) {
        game->tap(button);
        game.waitForCurtain();
    }
    game.openMap();
    if (game.showing("Continue"))
        game->tap("Continue");
    game->tap("GotoStore");

    // CPPlus2 was selected when the store was left; the reset has to drop that as well.
    EXPECT_EQ(priceLine(game), "");
    game->tap("CharTab");
    EXPECT_FALSE(game.showing("CPPlus1.Purchased"));
    game->tap("CPPlus2");
    EXPECT_EQ(priceLine(game), "LockedText");
    game->tap("AwardsTab");
    EXPECT_TRUE(game.showing("Award3_0.Locked"));
}

} // namespace
} // namespace kestrow
