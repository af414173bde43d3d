#pragma once

#include "common/level_over_menu.h"
#include "showdown/rules/battle.h"
#include "showdown/rules/battle_arrays.h"

namespace kestrow::showdown {

// Counts a floating number towards its award, whichever side it floats over.
void countNumber(GameState& state, const cue::Number& number);

// Ranks a finished battle by how much of the team still stands, and pays its gold, diamonds and counters.
LevelResults payBattle(GameState& state, const BattleRecord& record, const Battle& battle);

} // namespace kestrow::showdown
