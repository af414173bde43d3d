#pragma once

#include "common/dialogue_table.h"
#include "support/test_game.h"

namespace kestrow {

bool scenePlaying(TestGame& game);

// Taps the scene that has just been started on to its hand-over, and returns the rows that it showed.
// `atRest` runs whenever a row stands waiting for its tap.
DialogueTable tapThroughScene(TestGame& game, const std::function<void()>& atRest = {});

} // namespace kestrow
