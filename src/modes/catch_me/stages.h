#pragma once

// All that differs from one stage of Catch Me to the next.

#include "common/cell.h"

#include <string_view>
#include <vector>

namespace kestrow::catch_me {

// The blocks of one set: rows from the top, parted by blanks, with X for a block. No row is full.
class Pattern {
public:
    constexpr Pattern(const char* rows) : cells(rows) {}

    constexpr int mapWidth() const { return static_cast<int>(cells.find(' ')); }
    constexpr int mapHeight() const { return static_cast<int>(cells.size() + 1) / (mapWidth() + 1); }
    // False for a cell outside the pattern.
    bool holdsBlock(Cell cell) const;
    // Row by row.
    std::vector<Cell> blocks() const;

private:
    std::string_view cells;
};

struct StageEntry {
    int number;
    int advancePeriod; // Milliseconds between two rises of the blocks, at the start.
    int speedUpStep;   // What each of the devil's defences takes off that.
    Pattern pattern;
};

inline constexpr int StageCount = 12;

class PursuitArrays {
public:
    // A number that names no stage gives the last stage asked for, or else none.
    const StageEntry* PursuitArraySelection(int stage);

private:
    const StageEntry* CurrentPursuitArray = nullptr;
};

} // namespace kestrow::catch_me
