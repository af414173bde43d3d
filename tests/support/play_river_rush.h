#pragma once

// Plays River Rush by touches, at fewer than nine taps a second.

#include "common/cell.h"
#include "support/test_game.h"

namespace kestrow {

// Taps through the tutorial pages and starts the water.
void startRiver(TestGame& game);
// Drags the board until that cell of the river is in the open, and taps its block until it breaks.
void digRiverCell(TestGame& game, Cell cell);
// Digs the way home and to that many of the wells, in the order in which the water will come.
void digRiver(TestGame& game, int level, int wells = 99);

// From the built level to its results.
void winRiverRush(TestGame& game, int level);

} // namespace kestrow
