#pragma once

#include <array>
#include <span>
#include <string_view>

namespace kestrow::showdown {

// Every unit carries one special of each of the four slots. There are six to a slot.
inline constexpr int SpecialSlots = 4;

// clang-format off
enum class Special {
    Heal,      AtkBoost, DefBoost, HPTrap,    DefBlow,  AtkBlow,
    HealAura,  AtkAura,  DefAura,  APTrap,    DefCurse, AtkCurse,
    Push,      Chop,     Fade,     DefBreak,  HPDrain,  StoneHand,
    Whirlwind, Smasher,  Quake,    MultiTrap, Wave,     MegaDrain,
};
// clang-format on

inline constexpr int SpecialKinds = 24;

using Specials = std::array<Special, SpecialSlots>;

// The tiles that are marked while a special is aimed.
enum class Range {
    Touch,  // The actor's own, and each at its sides on which somebody stands. No other press is taken.
    Sides,  // The four at its sides.
    Around, // The eight that surround it.
};

// Whom a special works on. The last two reach the fallen as well, who lie beyond the top left corner.
enum class Victims {
    Nobody,
    AnyoneAimedAt,
    FoeAimedAt,
    AlliesAround,
    FoesAround,
    FoesBeyond, // The whole of the board on the side that is aimed at.
    AllFoes,
};

// When an enemy thinks of using a special, and how much it weighs against its other choices.
enum class Weighing {
    Always,
    WhenWounded, // At three quarters of its health or less; else not at all.
    EitherWay,   // Turned to one of the ways towards its target, at random.
    WhenBeside,  // Only beside its target, turned to it.
    Across,      // Turned towards its target: sideways, if the target is off its line.
    ByComrades,  // By how many of its comrades surround it.
    ByFoes,      // By how many of the player's units surround it.
};

struct EnemyWeight {
    Weighing when;
    int weight = 0;                 // Unless it goes by a count.
    std::span<const int> byCount{}; // Weights by the count, from 0.
};

struct SpecialRule {
    std::string_view name;
    Range range;
    Victims victims;
    int base;
    int perLevel;
    int perTier;
    EnemyWeight enemy;
};

const SpecialRule& ruleOf(Special special);
// Throws for a name that is none of the twenty-four.
Special specialNamed(std::string_view name);

// Action points, and the defense that is broken for good, grow by tiers of about seven levels.
constexpr int tierOf(int level) {
    return level * 15 / 100;
}

// How much a special heals, harms or shifts when a unit of that level uses it.
int valueOf(Special special, int level);

} // namespace kestrow::showdown
