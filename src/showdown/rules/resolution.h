#pragma once

#include "platform/random.h"
#include "showdown/rules/battle.h"

namespace kestrow::showdown {

// Carries out an action of either side, aimed at that tile, and charges for it. The actor has been turned
// already, and a line attack goes the way that it faces. What there is to show is left in the battle's cues.
void resolve(Battle& battle, Unit& actor, const Action& action, Cell aim, Random& random);

// A unit that has faded out takes the tile that it was bound for.
void arrive(Battle& battle, Unit& unit);

} // namespace kestrow::showdown
