#pragma once

#include "support/test_game.h"

namespace kestrow {

// Plays the Gold Rush level whose start panel is up, by touches, until its results are ready. The taps are
// worked out first on fields of its own, so the same seed always gives the same play.
void winGoldRush(TestGame& game, int level);

} // namespace kestrow
