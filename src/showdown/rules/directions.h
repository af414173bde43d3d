#pragma once

// The arithmetic of the battle's board: steps, distances and lines.

#include "common/cast.h"
#include "common/cell.h"

#include <cstdlib>
#include <vector>

namespace kestrow::showdown {

// Where the fallen lie and the guest waits. No cell of the board is near it or in line with it.
inline constexpr Cell OffBoard{-2, -2};

constexpr Cell stepOf(Facing facing) {
    switch (facing) {
    case Facing::Right: return {1, 0};
    case Facing::Down: return {0, 1};
    case Facing::Left: return {-1, 0};
    case Facing::Up: return {0, -1};
    }
    return {};
}

inline int manhattan(Cell a, Cell b) {
    return std::abs(a.column - b.column) + std::abs(a.row - b.row);
}

// As the crow flies, in tiles.
constexpr int distanceSquared(Cell a, Cell b) {
    const Cell way = b - a;
    return way.column * way.column + way.row * way.row;
}

// One of the four tiles at its sides.
constexpr bool beside(Cell a, Cell b) {
    return distanceSquared(a, b) == 1;
}

// One of the eight tiles that surround it.
constexpr bool around(Cell a, Cell b) {
    return a != b && distanceSquared(a, b) <= 2;
}

// Another tile of its row or its column.
constexpr bool inLine(Cell a, Cell b) {
    return (a.column == b.column) != (a.row == b.row);
}

// On the straight line from one end to the other, and at neither.
inline bool between(Cell from, Cell to, Cell cell) {
    return inLine(from, to) && cell != from && cell != to &&
           manhattan(from, cell) + manhattan(cell, to) == manhattan(from, to);
}

// Anywhere on that side of `from`, in whatever row or column.
constexpr bool beyond(Cell from, Facing facing, Cell cell) {
    const Cell way = cell - from;
    const Cell step = stepOf(facing);
    return way.column * step.column + way.row * step.row > 0;
}

// Along the axis of the larger offset, and the vertical one when they are equal.
inline Facing facingTowards(Cell from, Cell to) {
    const Cell way = to - from;
    if (std::abs(way.column) > std::abs(way.row))
        return way.column > 0 ? Facing::Right : Facing::Left;
    return way.row > 0 ? Facing::Down : Facing::Up;
}

// The tiles of the board that pass the test, column by column.
template <typename Test>
std::vector<Cell> cellsWhere(Test&& test) {
    std::vector<Cell> cells;
    for (int index = 0; index < BoardTiles; ++index)
        if (test(cellOfTile(index)))
            cells.push_back(cellOfTile(index));
    return cells;
}

} // namespace kestrow::showdown
