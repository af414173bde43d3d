#pragma once

#include "common/cell.h"

#include <array>
#include <string_view>

namespace kestrow::river {

inline constexpr int RiverRows = 13;
// The blocks lie over all the rows but the first two and the last.
inline constexpr int FirstCoveredRow = 2;
inline constexpr int BlockRows = 10;

struct LevelRecord {
    double secondsPerTile;
    // A character for each tile: "." for solid ground, else its code, with A to D for 10 to 13.
    std::array<std::string_view, RiverRows> grid;
    // A "#" for each row of blocks that the bomb and the drill cannot harm.
    std::string_view toughRows = "..........";

    int width() const { return static_cast<int>(grid[0].size()); }
    int codeAt(Cell cell) const;
    // The one pipe of the top row.
    Cell source() const { return {static_cast<int>(grid[0].find('2')), 0}; }
};

// Levels 1 to 11; the map offers the first ten. None for any other number.
const LevelRecord* LevelArraySelection(int level);

} // namespace kestrow::river
