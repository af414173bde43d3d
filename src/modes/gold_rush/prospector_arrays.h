#pragma once

// The design of the ten Gold Rush levels: what lies in the field at the start, and what drops into it.

#include "modes/gold_rush/world.h"

#include <array>

namespace kestrow::gold::ProspectorArrays {

inline constexpr int LevelCount = 10;

struct DropSchedule {
    int interval = 3500;        // Milliseconds.
    std::array<int, 25> chutes; // One for each drop: 1 is the left chute, 3 the right.
};

// 1 for levels 1 to 5, and 2 for the later ones, which have plates.
constexpr int groupOf(int level) {
    return level <= 5 ? 1 : 2;
}

// The three nuggets from the biggest down, then the dirt. Throws if there is no such level.
std::vector<BodyRecord> ProspectorArraySelection(int level);

DropSchedule DirtDropTimeFunc(int level);

} // namespace kestrow::gold::ProspectorArrays
