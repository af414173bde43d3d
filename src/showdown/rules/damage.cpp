/*
 * Computes what a blow deals and applies changes of health, debris and traps to the battle. The
 * four damage functions only return a figure; hurt() takes it from the victim, so callers pair the
 * two. Changes take effect at once, while cues join battle.cues in the order things happened, for
 * the screen to play later.
 */
#include "showdown/rules/damage.h"

#include "platform/numbers.h"

#include <algorithm>
#include <utility>

namespace kestrow::showdown {
namespace {

// The defense against which a blow deals just the attacker's power.
constexpr double EvenDefense = 10;
constexpr double CoverFactor = 0.5;
constexpr double CounterFactor = 0.5;
constexpr double AreaPenalty = 5;
constexpr double TargetBonus = 10;

// Curses can take a defense to 0 and below.
double exposure(const Unit& victim) {
    // The floor of 1 keeps the divisor positive and caps the result at 10. A defense of 20 gives
    // 0.5.
    return EvenDefense / std::max(victim.DefenseRating(), 1.0);
}

} // namespace

// The two must stand on different tiles, since the distance divides. Several blocks in between
// halve the blow just once: power 30 at distance 3 against defense 10 deals 10, or 5 behind cover.
double lineDamage(const Battle& battle, const Unit& attacker, const Unit& foe) {
    const auto cover = cellsWhere(
        [&](Cell cell) { return battle.ground(cell).blocked && between(attacker.cell, foe.cell, cell); });
    return attacker.AttackPower() / manhattan(attacker.cell, foe.cell) * exposure(foe) *
           (cover.empty() ? 1 : CoverFactor);
}

double dashDamage(const Unit& attacker, const Unit& victim) {
    return attacker.AttackPower() * exposure(victim);
}

double areaDamage(const Unit& attacker) {
    return (attacker.AttackPower() - AreaPenalty) * CounterFactor;
}

double targetDamage(const Unit& attacker) {
    return (attacker.AttackPower() + TargetBonus) * CounterFactor;
}

void hurt(Battle& battle, Unit& victim, double damage) {
    damage = std::max(damage, 0.0);
    victim.Health -= damage;
    battle.cues.emplace_back(cue::Number{victim.slot, Stat::Health, roundHalfUp(damage), false});
}

void heal(Battle& battle, Unit& unit, int amount) {
    unit.Health += amount;
    battle.cues.emplace_back(cue::Number{unit.slot, Stat::Health, amount, true});
}

void shatter(Battle& battle, std::span<const Cell> cells) {
    for (const Cell cell : cells) {
        battle.ground(cell).cracked = true;
        battle.cues.emplace_back(cue::Debris{cell});
    }
}

void springTraps(Battle& battle, Unit& unit) {
    if (!onBoard(unit.cell))
        return;
    Ground& ground = battle.ground(unit.cell);
    const Team trapper = unit.team == Team::Player ? Team::Enemy : Team::Player;
    // The flag is cleared as it is read, so repeated calls on the same tile, as land() makes, set
    // the trap off once.
    if (std::exchange(ground.HealthTrap.laidBy(trapper), false)) {
        battle.cues.emplace_back(cue::TrapSprung{unit.cell});
        hurt(battle, unit, ground.HealthTrap.amount);
    }
    if (std::exchange(ground.CPTrap.laidBy(trapper), false)) {
        battle.cues.emplace_back(cue::TrapSprung{unit.cell});
        unit.ChargePoints -= ground.CPTrap.amount;
    }
}

} // namespace kestrow::showdown
