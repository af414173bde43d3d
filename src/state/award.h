/*
 * Numbers the award counters and sets the five counts at which each award moves up a tier. An
 * award's number is at once its index in the saved counters, its row in the table of needed counts
 * and part of its id, so reordering the enum would mix up all three.
 */
#pragma once

#include <array>
#include <string>

namespace kestrow {

// The award counters, in the order in which they are saved.
enum class Award {
    FlawlessVictories,
    TimesCharactersLeveledUp,
    GoldCollected,
    ItemsPurchased,
    LevelsCompleted,
    CharactersUnlocked,
    StoryMissionsBeaten,
    DamageGiven,
    DamageHealed,
    TimesAttackBoosted,
    TimesAttackWeakened,
    TimesDefenseBoosted,
    TimesDefenseWeakened,
    MenuItemsClicked,
    AlliesDefeated,
    EnemiesDefeated,
    RiverRushBlocksDestroyed,
    GoldRushDirtDestroyed,
    SignsDiscovered,
    PerfectedLevels,
    SpecialsUsed,
};

// Has to be raised by hand with the enum. A table row left out would be filled with zeros, not
// rejected.
inline constexpr std::size_t AwardCount = 21;
inline constexpr std::size_t TierCount = 5;

inline constexpr std::array<std::array<int, TierCount>, AwardCount> AwardCompletionCountNeededArray{{
    {2, 5, 10, 15, 32},
    {1, 9, 18, 32, 45},
    {1000, 5000, 15000, 35000, 75000},
    {1, 10, 25, 50, 100},
    {4, 15, 30, 45, 62},
    {2, 4, 6, 8, 12},
    {1, 5, 10, 15, 20},
    {250, 2500, 10000, 25000, 50000},
    {250, 1500, 5000, 7500, 10000},
    {1, 25, 50, 75, 100},
    {1, 25, 50, 75, 100},
    {1, 25, 50, 75, 100},
    {1, 25, 50, 75, 100},
    {25, 50, 100, 150, 500},
    {1, 15, 30, 65, 90},
    {2, 35, 75, 150, 300},
    {10, 75, 150, 300, 750},
    {10, 25, 75, 150, 300},
    {1, 10, 25, 50, 100},
    {5, 15, 30, 45, 62},
    {1, 30, 75, 150, 300},
}};

// The id under which the game service knows an award.
inline std::string achievementId(Award award) {
    // FlawlessVictories gives "award0" and SpecialsUsed gives "award20".
    return "award" + std::to_string(static_cast<int>(award));
}

} // namespace kestrow
