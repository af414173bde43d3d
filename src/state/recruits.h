#pragma once

// Who joins Jesse's band, and when. The map recruits them; the save reads who has joined from the rest of
// itself where damage has lost the row that says it.

#include "state/levels.h"

#include <vector>

namespace kestrow {

struct Recruit {
    std::size_t hero;
    int level; // That the hero starts at, never 0: a recruit holds a level from the day that he joins.
    BattleRow row;
};

// A win on the level brings its recruits, who join together or not at all.
struct UnlockRule {
    LevelId level;
    std::vector<Recruit> recruits;
};

const std::vector<UnlockRule>& unlockRules();

// The two apprentices join in the scene before the second story battle, so a win there means that they are
// in.
inline constexpr std::array<std::size_t, 2> Apprentices{1, 2};
inline constexpr LevelId ApprenticesJoinBefore{Family::Story, 2};

} // namespace kestrow
