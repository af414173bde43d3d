#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace kestrow {

// What diamonds buy for the battles, in families of steps that are bought one after another.
enum class Upgrade {
    CPPlus1,
    CPPlus2,
    DefenseCPDecrease,
    AttackCPDecrease,
    MoveCPDecrease,
    RevealStats,
    MultiAttack,
    SPPlus1,
    SPPlus2,
    SPPlus3,
    SPPlus4,
    SPPlus5,
    Special1Unlock,
    Special2Unlock,
    Special3Unlock,
    Special4Unlock,
    Special1SPDecrease1,
    Special1SPDecrease2,
    Special1SPDecrease3,
    Special2SPDecrease1,
    Special2SPDecrease2,
    Special2SPDecrease3,
    Special3SPDecrease1,
    Special3SPDecrease2,
    Special3SPDecrease3,
    Special4SPDecrease1,
    Special4SPDecrease2,
    Special4SPDecrease3,
};

inline constexpr std::size_t UpgradeCount = 28;

// The upgrade that many steps further: `Upgrade::Special1Unlock + slot`.
constexpr Upgrade operator+(Upgrade first, int steps) {
    return static_cast<Upgrade>(static_cast<int>(first) + steps);
}

// The step that a family sells before each upgrade, which must be bought first; a family's first step has
// none. Bought steps therefore always make an unbroken start of their family.
inline constexpr std::array<std::optional<Upgrade>, UpgradeCount> UpgradePrerequisites{{
    std::nullopt,                 // CPPlus1
    Upgrade::CPPlus1,             // CPPlus2
    std::nullopt,                 // DefenseCPDecrease
    Upgrade::DefenseCPDecrease,   // AttackCPDecrease
    Upgrade::AttackCPDecrease,    // MoveCPDecrease
    std::nullopt,                 // RevealStats
    Upgrade::RevealStats,         // MultiAttack
    std::nullopt,                 // SPPlus1
    Upgrade::SPPlus1,             // SPPlus2
    Upgrade::SPPlus2,             // SPPlus3
    Upgrade::SPPlus3,             // SPPlus4
    Upgrade::SPPlus4,             // SPPlus5
    std::nullopt,                 // Special1Unlock
    Upgrade::Special3Unlock,      // Special2Unlock
    Upgrade::Special1Unlock,      // Special3Unlock
    Upgrade::Special2Unlock,      // Special4Unlock
    std::nullopt,                 // Special1SPDecrease1
    Upgrade::Special1SPDecrease1, // Special1SPDecrease2
    Upgrade::Special1SPDecrease2, // Special1SPDecrease3
    std::nullopt,                 // Special2SPDecrease1
    Upgrade::Special2SPDecrease1, // Special2SPDecrease2
    Upgrade::Special2SPDecrease2, // Special2SPDecrease3
    std::nullopt,                 // Special3SPDecrease1
    Upgrade::Special3SPDecrease1, // Special3SPDecrease2
    Upgrade::Special3SPDecrease2, // Special3SPDecrease3
    std::nullopt,                 // Special4SPDecrease1
    Upgrade::Special4SPDecrease1, // Special4SPDecrease2
    Upgrade::Special4SPDecrease2, // Special4SPDecrease3
}};

constexpr std::optional<Upgrade> prerequisiteOf(Upgrade upgrade) {
    return UpgradePrerequisites.at(static_cast<std::size_t>(upgrade));
}

inline constexpr std::array<std::string_view, UpgradeCount> UpgradeSaveKeys{
    "cpplus1purchased",
    "cpplus2purchased",
    "defensecpdecreasepurchased",
    "attackcpdecreasepurchased",
    "movecpdecreasepurchased",
    "revealstatspurchased",
    "multiattackpurchased",
    "spplus1purchased",
    "spplus2purchased",
    "spplus3purchased",
    "spplus4purchased",
    "spplus5purchased",
    "special1unlockpurchased",
    "special2unlockpurchased",
    "special3unlockpurchased",
    "special4unlockpurchased",
    "special1spdecrease1purchased",
    "special1spdecrease2purchased",
    "special1spdecrease3purchased",
    "special2spdecrease1purchased",
    "special2spdecrease2purchased",
    "special2spdecrease3purchased",
    "special3spdecrease1purchased",
    "special3spdecrease2purchased",
    "special3spdecrease3purchased",
    "special4spdecrease1purchased",
    "special4spdecrease2purchased",
    "special4spdecrease3purchased",
};

} // namespace kestrow
