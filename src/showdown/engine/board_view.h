#pragma once

#include "common/board_tiles.h"
#include "showdown/rules/battle.h"
#include "showdown/rules/battle_arrays.h"

namespace kestrow::showdown {

// The tiles and what lies on them: blocks, cracks, the player's traps and the marks of an action being aimed.
class BoardView {
public:
    BoardView(const Assets& assets, Node& parent);

    // A block takes the touches on its tile, and does nothing with them.
    void placeBlocks(const BattleRecord& record);
    void showGround(const Battle& battle);
    void mark(const Battle& battle, const Unit& actor, const Action& action);
    void unmark();

    Node& tile(Cell cell) const { return tiles[cell]; }

    Signal<Cell> pressed;

private:
    void showTrap(Piece& picture, std::string_view symbol, Cell cell, bool laid);
    void setMark(Cell cell, bool marked, std::string_view label);

    const Assets& assets;
    BoardTileLayer tiles;
    Piece props;
    std::array<Piece, BoardTiles> healthTraps;
    std::array<Piece, BoardTiles> pointTraps;
    bool anyMarked = false;
};

} // namespace kestrow::showdown
