#pragma once

#include "showdown/rules/unit.h"

namespace kestrow::showdown {

// Both sides act by the same rules, but for these.
struct Conduct {
    // A normal move costs the same however far it goes.
    bool flatMoveCost = false;
    // At each of its moves, any of its side who stands on a trap springs it, and not the mover alone.
    bool movesSpringComrades = false;
    // An attack sounds once for each unit of the other side.
    bool attackSoundsPerFoe = false;
    // The special points that each slot takes, in place of the battle's costs. They can leave a debt.
    std::optional<std::array<int, SpecialSlots>> specialCharges = {};
    // Healing, boosts, auras, blows and curses show their number, and no sparkles.
    bool plainStatChanges = false;
    // Fade steps back before the unit fades out, and not while it is gone.
    bool fadeStepsAtOnce = false;
};

inline constexpr Conduct PlayerConduct{};
inline constexpr Conduct EnemyConduct{.flatMoveCost = true,
                                      .movesSpringComrades = true,
                                      .attackSoundsPerFoe = true,
                                      .specialCharges = {{4, 5, 5, 6}},
                                      .plainStatChanges = true,
                                      .fadeStepsAtOnce = true};

inline const Conduct& conductOf(const Unit& unit) {
    return unit.isEnemy() ? EnemyConduct : PlayerConduct;
}

} // namespace kestrow::showdown
