#pragma once

// How the player aims an action: which tiles are marked, which press is taken, and which way the unit turns.

#include "showdown/rules/battle.h"

namespace kestrow::showdown {

bool isMarked(const Battle& battle, const Unit& actor, const Action& action, Cell cell);

// Most specials go off wherever the press lands, and are paid for even if that finds them no victim.
bool canAimAt(const Battle& battle, const Unit& actor, const Action& action, Cell cell);

Facing facingAfter(const Unit& actor, const Action& action, Cell cell);

} // namespace kestrow::showdown
