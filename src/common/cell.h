#pragma once

#include "platform/display/geometry.h"

namespace kestrow {

// A place on a board, or the step from one place to another. Rows count downward.
struct Cell {
    int column = 0;
    int row = 0;

    friend constexpr Cell operator+(Cell a, Cell b) { return {a.column + b.column, a.row + b.row}; }
    friend constexpr Cell operator-(Cell a, Cell b) { return {a.column - b.column, a.row - b.row}; }
    friend constexpr Cell operator*(Cell a, int times) { return {a.column * times, a.row * times}; }
    constexpr auto operator<=>(const Cell&) const = default; // NOLINT(modernize-use-nullptr): a false alarm.
};

// The board of Showdown and Catch Me, which fills the stage. Its tiles are counted column by column.
inline constexpr int BoardColumns = 6;
inline constexpr int BoardRows = 10;
inline constexpr int BoardTiles = BoardColumns * BoardRows;
inline constexpr int TileSize = 80;

constexpr bool onBoard(Cell cell) {
    return cell.column >= 0 && cell.column < BoardColumns && cell.row >= 0 && cell.row < BoardRows;
}
constexpr int tileIndex(Cell cell) {
    return cell.column * BoardRows + cell.row;
}
constexpr Cell cellOfTile(int index) {
    return {index / BoardRows, index % BoardRows};
}
constexpr Point cornerOf(Cell cell) {
    return {1.0 * TileSize * cell.column, 1.0 * TileSize * cell.row};
}

} // namespace kestrow
