#pragma once

// What the store sells, and on what terms. An entry's name is also that of its icon.

#include "state/game_state.h"
#include "state/tonics.h"

#include <optional>
#include <span>
#include <variant>

namespace kestrow::store {

struct Diamonds {
    int count;
};

// The tonics first, as their own table has them, and then the diamond packs.
struct Item {
    std::string name;
    int price; // In gold.
    std::variant<Tonic, Diamonds> goods;
    std::string description;
};

struct UpgradeOffer {
    std::string_view name;
    Upgrade upgrade;
    int cost; // In diamonds.
    std::string_view description;
};

std::span<const Item> items();
std::span<const UpgradeOffer> upgrades();

bool locked(const GameState& state, const UpgradeOffer& offer);

// Pays and delivers, or changes nothing and returns false.
bool buy(GameState& state, const Item& item);
bool buy(GameState& state, const UpgradeOffer& offer);

} // namespace kestrow::store
