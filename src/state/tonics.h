#pragma once

// The battle tonics: what each kind and grade gives, costs and is called. The store, the battle's item menu
// and the rules read this alone, so a kind is one row of its table and the words follow the numbers.

#include "state/game_state.h"

#include <span>
#include <string>

namespace kestrow {

// In the order of the battle's item menu. A new kind needs a row in tonics.cpp, where a static_assert counts
// them, and the rules' switch over the kinds names it or the build fails.
enum class TonicKind { Health, Attack, Defense };
inline constexpr int TonicKinds = 3;
inline constexpr int TonicGrades = 4;

inline constexpr int MostTonics = 99; // A purchase never raises a stock past it.
inline constexpr int TonicCost = 1;   // In action points.

struct Tonic {
    TonicKind kind = TonicKind::Health;
    int grade = 0; // From 0.

    int amount() const;
    int price() const; // In gold.
    int& stock(GameState& state) const;
    int stock(const GameState& state) const;

    std::string name() const;  // Of its icons and cards: "Health1".
    std::string icon() const;  // Its picture.
    std::string label() const; // Under its card in battle: "+25 HP".
    std::string storeWords() const;
    std::string battleWords() const;

    bool operator==(const Tonic&) const = default;
};

// All of them, kind by kind and grade by grade.
std::span<const Tonic> tonics();

} // namespace kestrow
