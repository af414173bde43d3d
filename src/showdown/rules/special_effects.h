#pragma once

#include "platform/random.h"
#include "showdown/rules/battle.h"

namespace kestrow::showdown {

// What a special does, for either side. A push, a step back and a wave need a direction, and have one only
// when the aim is beside the actor. An enemy aims at the tile in front of it, which may be off the board.
void applySpecial(Battle& battle, Unit& actor, Special special, Cell aim, Random& random);

} // namespace kestrow::showdown
