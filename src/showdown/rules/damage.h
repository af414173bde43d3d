#pragma once

// The damage model of both sides. Health falls by the exact amount; only the number shown is rounded.

#include "showdown/rules/battle.h"

#include <span>

namespace kestrow::showdown {

// Falls off with distance, and by half behind a block.
double lineDamage(const Battle& battle, const Unit& attacker, const Unit& foe);
double dashDamage(const Unit& attacker, const Unit& victim);
// These two take no heed of defense.
double areaDamage(const Unit& attacker);
double targetDamage(const Unit& attacker);

// No blow heals: less than nothing is dealt as nothing.
void hurt(Battle& battle, Unit& victim, double damage);
void heal(Battle& battle, Unit& unit, int amount);
// Cracks those tiles and throws debris from them.
void shatter(Battle& battle, std::span<const Cell> cells);
// Sets off whatever the other side has laid on the unit's tile.
void springTraps(Battle& battle, Unit& unit);

} // namespace kestrow::showdown
