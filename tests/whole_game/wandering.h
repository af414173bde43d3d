#pragma once

#include "support/test_game.h"

namespace kestrow {

void forEachShowing(const Node& root, const std::function<void(const Node&)>& visit);

// The diamonds on all the levels of the map.
int diamondsEarned(const GameState& state);

// From anywhere, does what a player would to get to the map with nothing open on it. Throws if that fails.
void returnToMap(TestGame& game);

} // namespace kestrow
