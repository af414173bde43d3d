#pragma once

#include <array>
#include <string_view>

namespace kestrow {

inline constexpr std::size_t HeroCount = 13;

// The team menu sells levels up to this one.
inline constexpr int HighestHeroLevel = 12;

// Health, defense and attack, then two numbers that saves carry and nothing reads.
using BattleRow = std::array<double, 5>;

constexpr BattleRow battleRow(double health, double defense, double attack) {
    return {health, defense, attack, 0.25, 0};
}

// In the order of the cards, which is the index into every roster table.
inline constexpr std::array<std::string_view, HeroCount> HeroNames{
    "Jesse", "Powell", "Austin", "Jeb",   "Jed",    "Malcolm", "Paxton",
    "Bart",  "Trevor", "Jace",   "Scott", "Tobias", "Jim"};

inline constexpr std::array<BattleRow, HeroCount> StartingBattleRows{
    battleRow(100, 10, 40), battleRow(100, 10, 50), battleRow(100, 12, 40), battleRow(150, 10, 25),
    battleRow(85, 10, 50),  battleRow(75, 10, 60),  battleRow(100, 8, 45),  battleRow(125, 14, 30),
    battleRow(85, 14, 50),  battleRow(150, 10, 40), battleRow(100, 10, 60), battleRow(100, 18, 40),
    battleRow(175, 10, 20)};

// John, the guest of the fifth story battle.
inline constexpr BattleRow SpecialCharacterBattleArray = battleRow(400, 30, 175);

inline constexpr std::array<std::array<std::string_view, 4>, HeroCount> CharacterSpecialArray{{
    {"Heal", "Heal Aura", "Push", "Whirlwind"},
    {"Atk Boost", "Atk Aura", "Chop", "Smasher"},
    {"Def Boost", "Def Aura", "Fade", "Quake"},
    {"Def Boost", "Atk Curse", "Def Break", "MultiTrap"},
    {"Atk Boost", "Def Curse", "HP Drain", "Wave"},
    {"HP Trap", "AP Trap", "Stone Hand", "MegaDrain"},
    {"Atk Blow", "Heal Aura", "Push", "Whirlwind"},
    {"HP Trap", "Def Curse", "Chop", "Smasher"},
    {"Def Blow", "AP Trap", "Fade", "Quake"},
    {"Heal", "Atk Aura", "Def Break", "MultiTrap"},
    {"Atk Blow", "Atk Curse", "HP Drain", "Wave"},
    {"Heal", "AP Trap", "Stone Hand", "MegaDrain"},
    {"Def Blow", "Def Aura", "Push", "Whirlwind"},
}};

} // namespace kestrow
