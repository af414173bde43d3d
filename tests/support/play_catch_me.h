#pragma once

// Plays Catch Me by touches.

#include "support/test_game.h"

namespace kestrow {

// From the map. Waits for the curtain.
void enterCatchMe(TestGame& game, int stage);
// From the built level, whatever page is up, to its results with the best rank.
void winCatchMe(TestGame& game, int stage);

} // namespace kestrow
