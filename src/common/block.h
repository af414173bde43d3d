#pragma once

#include "common/cell.h"
#include "platform/platform.h"

namespace kestrow {

// One breakable square of the earth that covers the boards of River Rush and Signs. It shrinks and cracks as
// it is hit, and leaves the screen when this dies.
class Block {
public:
    static constexpr int Size = 100;
    static constexpr int FullStrength = 50;

    // Where a block lies on its board. The cover begins two rows down.
    static constexpr Point cornerOf(Cell cell) { return {1.0 * Size * cell.column, Size * (cell.row + 2.0)}; }

    // Attaches on top of the board. Blocks with the same `groundOffset` show one continuous ground.
    Block(Platform& platform, Node& board, Cell cell, Point groundOffset, std::function<void()> onPress);

    // Call it every frame. It acts on BlockValue, and tells whether the block broke just now.
    bool update();

    // Turns it black and deaf to presses. Only a lower BlockValue can still break it.
    void harden();
    // Lights it up for a new player, above the rest of the board.
    void glow();

    Cell cell() const { return place; }
    bool destroyed() const { return BlockDestroyed; }
    Node& node() const { return *clip; }

    double BlockValue = FullStrength; // Hits lower it; at 0 the block breaks.
    int TypeNumber = 0;               // 1 for a block that the bomb and the drill can harm.

private:
    void showStrength();
    void shatter();

    Platform& platform;
    Cell place;
    Piece clip;
    Piece rubble;
    Connection press;
    double shownValue = FullStrength;
    bool BlockDestroyed = false;
};

} // namespace kestrow
