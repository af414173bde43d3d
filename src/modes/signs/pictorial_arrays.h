#pragma once

#include "common/cell.h"

#include <optional>
#include <string_view>
#include <vector>

namespace kestrow::signs {

// A square figure of riverbed on a field of ground.
class SignGrid {
public:
    // The rows from top to bottom with a blank between them: '#' is riverbed and '.' is ground.
    constexpr SignGrid(const char* rows) : rows(rows) {}

    int side() const { return static_cast<int>(rows.find(' ')); }
    bool riverbed(Cell cell) const { return rows.at(cell.row * (side() + 1) + cell.column) == '#'; }
    // Row by row from the top.
    std::vector<Cell> cells() const;

private:
    std::string_view rows;
};

struct RoundRecord {
    SignGrid grid;
    int turns;
    int seconds;
};

// How many signs a stage has; 0 if there is no such stage. Stages and pictures count from 1.
int pictureCount(int stage);

std::optional<RoundRecord> PictorialArraySelection(int stage, int picture);

} // namespace kestrow::signs
