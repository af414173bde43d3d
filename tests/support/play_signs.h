#pragma once

// Signs, played by touches.

#include "common/cell.h"
#include "support/test_game.h"

#include <set>

namespace kestrow {

// Drags the board until that cell is in the open, if it is not, and tells where its middle then is.
Point reachSignCell(TestGame& game, Cell cell);
// The riverbed cells of the sign on the board, covered or not.
std::set<Cell> buriedSign(TestGame& game);
// The riverbed cells in one of the choice menu's thumbnails, which count from 1.
std::set<Cell> thumbnailSign(TestGame& game, int slot);
// Taps the thumbnail that shows the buried sign, or one that does not.
void answerSign(TestGame& game, bool right);

// From the built level to its results and their buttons. Each round digs a few blocks.
void playSigns(TestGame& game, int rightAnswers);
void winSigns(TestGame& game, int level);

} // namespace kestrow
