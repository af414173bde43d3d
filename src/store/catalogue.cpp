/*
 * Holds what the store sells and the rules of a sale. The item list is built from the tonic table
 * and the diamond packs, while the upgrade offers are a constant table. A caller passes an entry
 * to buy with the game state, which tests the balance and the conditions before it changes
 * anything. Gold pays for items, diamond packs among them, and diamonds pay for upgrades.
 */
#include "store/catalogue.h"

#include <string>
#include <vector>

namespace kestrow::store {
namespace {

using enum Upgrade;

// Tested before a pack is added, so it does not cap the result: 9998 diamonds and a pack of 10
// give 10008, and then packs are refused until the balance falls below 9999.
constexpr int MostDiamonds = 9999;

struct Pack {
    const char* name;
    int price;
    int count;
};

// A diamond costs 1000 gold in the first pack, about 917 in the second and 900 in the last two.
constexpr std::array<Pack, 4> Packs{{
    {"Diamond1", 1000, 1},
    {"Diamond2", 2750, 3},
    {"Diamond3", 4500, 5},
    {"Diamond4", 9000, 10},
}};

std::vector<Item> makeItems() {
    std::vector<Item> items;
    for (const Tonic& tonic : tonics())
        items.push_back({tonic.name(), tonic.price(), tonic, tonic.storeWords()});
    // The description is made from the count, with the singular for 1: a pack of 3 reads "Purchase
    // 3 Diamonds for Team and Character Upgrades".
    for (const Pack& pack : Packs)
        items.push_back({pack.name, pack.price, Diamonds{pack.count},
                         "Purchase " + std::to_string(pack.count) +
                             (pack.count == 1 ? " Diamond" : " Diamonds") +
                             " for Team and Character Upgrades"});
    return items;
}

// Each entry carries its own Upgrade, and neither buy nor locked looks at its position, so the
// order is free. What must be bought first stands in UpgradePrerequisites.
constexpr UpgradeOffer Offers[] = {
    {"CPPlus1", CPPlus1, 3, "Jesse and his Apprentices Start Battles with 1 extra Action Point(AP)"},
    {"CPPlus2", CPPlus2, 6, "Jesse and his Apprentices Start Battles with 2 extra Action Points(AP)"},
    {"DefenseCPDecrease", DefenseCPDecrease, 15,
     "Decrease Cost of all Defense Moves by 1 Action Point for Jesse and Allies"},
    {"AttackCPDecrease", AttackCPDecrease, 15,
     "Decrease Cost of all Attack Moves by 1 Action Point for Jesse and Allies"},
    {"MoveCPDecrease", MoveCPDecrease, 15,
     "Decrease Cost of  Movements by 1 Action Point for Jesse and Allies(excluding Normal)"},
    {"RevealStats", RevealStats, 1, "Unlocks the Ability to View Enemy Stats When Tapped  in Battle"},
    {"MultiAttack", MultiAttack, 25, "Allows for More Than One Attack Per Character Per Turn"},
    {"SPPlus1", SPPlus1, 2, "Jesse and his Apprentices Start Battles with 1 extra Special Point(SP)"},
    {"SPPlus2", SPPlus2, 4, "Jesse and his Apprentices Start Battles with 2 extra Special Points(SP)"},
    {"SPPlus3", SPPlus3, 6, "Jesse and his Apprentices Start Battles with 3 extra Special Points(SP)"},
    {"SPPlus4", SPPlus4, 8, "Jesse and his Apprentices Start Battles with 4 extra Special Points(SP)"},
    {"SPPlus5", SPPlus5, 12, "Jesse and his Apprentices Start Battles with 5 extra Special Points(SP)"},
    {"Special1Unlock", Special1Unlock, 3,
     "Allows Jesse and Allies the ability to use their Tier 1 Support Special in Showdown"},
    {"Special2Unlock", Special2Unlock, 10,
     "Allows Jesse and Allies the ability to use their Tier 2 Support Special in Showdown"},
    {"Special3Unlock", Special3Unlock, 5,
     "Allows Jesse and Allies the ability to use their Tier 1 Offensive Special in Showdown"},
    {"Special4Unlock", Special4Unlock, 20,
     "Allows Jesse and Allies the ability to use their Tier 2 Offensive Special in Showdown"},
    {"Special1SPDecrease1", Special1SPDecrease1, 10,
     "Reduce the Special Points(SP) Cost of Tier 1 Support Special for Jesse and Allies by 1 SP"},
    {"Special1SPDecrease2", Special1SPDecrease2, 15,
     "Reduce the Special Points(SP) Cost of Tier 1 Support Special for Jesse and Allies by 2 SP"},
    {"Special1SPDecrease3", Special1SPDecrease3, 20,
     "Reduce the Special Points(SP) Cost of Tier 1 Support Special for Jesse and Allies by 3 SP"},
    {"Special2SPDecrease1", Special2SPDecrease1, 7,
     "Reduce the Special Points(SP) Cost of Tier 2 Support Special for Jesse and Allies by 1 SP"},
    {"Special2SPDecrease2", Special2SPDecrease2, 15,
     "Reduce the Special Points(SP) Cost of Tier 2 Support Special for Jesse and Allies by 2 SP"},
    {"Special2SPDecrease3", Special2SPDecrease3, 20,
     "Reduce the Special Points(SP) Cost of Tier 2 Support Special for Jesse and Allies by 3 SP"},
    {"Special3SPDecrease1", Special3SPDecrease1, 7,
     "Reduce the Special Points(SP) Cost of Tier 1 Offensive Special for Jesse and Allies by 1 SP"},
    {"Special3SPDecrease2", Special3SPDecrease2, 15,
     "Reduce the Special Points(SP) Cost of Tier 1 Offensive Special for Jesse and Allies by 2 SP"},
    {"Special3SPDecrease3", Special3SPDecrease3, 20,
     "Reduce the Special Points(SP) Cost of Tier 1 Offensive Special for Jesse and Allies by 3 SP"},
    {"Special4SPDecrease1", Special4SPDecrease1, 7,
     "Reduce the Special Points(SP) Cost of Tier 2 Offensive Special for Jesse and Allies by 1 SP"},
    {"Special4SPDecrease2", Special4SPDecrease2, 15,
     "Reduce the Special Points(SP) Cost of Tier 2 Offensive Special for Jesse and Allies by 2 SP"},
    {"Special4SPDecrease3", Special4SPDecrease3, 20,
     "Reduce the Special Points(SP) Cost of Tier 2 Offensive Special for Jesse and Allies by 3 SP"},
};
static_assert(std::size(Offers) == UpgradeCount);

bool deliver(GameState& state, Tonic tonic) {
    // The reference leads into the game state, so raising it is the delivery. A stock of 98
    // becomes 99, and at 99 the tonic is refused.
    int& stock = tonic.stock(state);
    if (stock >= MostTonics)
        return false;
    ++stock;
    return true;
}

// A pack is never split, so the balance can end a little above the limit.
bool deliver(GameState& state, Diamonds pack) {
    if (state.TotalDiamonds >= MostDiamonds)
        return false;
    state.TotalDiamonds += pack.count;
    return true;
}

} // namespace

std::span<const Item> items() {
    // Built on the first call and not changed afterwards, so pointers to its entries stay valid.
    // The store menu relies on that, since it keeps such pointers.
    static const std::vector<Item> Items = makeItems();
    return Items;
}

std::span<const UpgradeOffer> upgrades() {
    return Offers;
}

// An upgrade without a prerequisite is never locked. Special2Unlock waits for Special3Unlock, not
// for the unlock numbered before it.
bool locked(const GameState& state, const UpgradeOffer& offer) {
    const std::optional<Upgrade> prerequisite = prerequisiteOf(offer.upgrade);
    return prerequisite && !state.purchased(*prerequisite);
}

bool buy(GameState& state, const Item& item) {
    // The gold is tested first because a successful deliver already changes the state. A refused
    // delivery ends here, before anything is paid. An exact balance is enough: 1000 gold buys the
    // pack at 1000 and leaves 0.
    if (state.TotalGold < item.price ||
        !std::visit([&](auto goods) { return deliver(state, goods); }, item.goods))
        return false;
    state.TotalGold -= item.price;
    state.raise(Award::ItemsPurchased);
    return true;
}

bool buy(GameState& state, const UpgradeOffer& offer) {
    // All three refusals come before the first change. CPPlus2 at 6 diamonds is refused until
    // CPPlus1 is bought for 3, so having both takes 9.
    if (state.purchased(offer.upgrade) || locked(state, offer) || state.TotalDiamonds < offer.cost)
        return false;
    state.purchased(offer.upgrade) = true;
    state.TotalDiamonds -= offer.cost;
    return true;
}

} // namespace kestrow::store
