/*
 * Answers who stands where and who is left in a battle, and closes its phases. Fallen units stay
 * in the list with CharacterActive false, so the counts of the living and the fallen both come
 * from that one flag. settle() is where a unit falls, and it leaves a cue for the screen.
 */
#include "showdown/rules/battle.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kestrow::showdown {
namespace {

constexpr int ChargePointsPerTurn = 3;
constexpr int SpecialPointsPerTurn = 1;
// Less than this is a rounding error: three blows of a third each must fell a unit.
constexpr double LeastHealth = 1e-9;

int headcount(const Battle& battle, bool enemies, bool active) {
    return static_cast<int>(std::ranges::count_if(battle.CharBattlearray, [&](const Unit& unit) {
        return unit.isEnemy() == enemies && unit.CharacterActive == active;
    }));
}

// A factor with 2 phases left survives this call, and one with 1 is reset. One that was not
// running is merely reset again.
void wearOff(Factor& factor) {
    if (--factor.phasesLeft <= 0)
        factor = {};
}

} // namespace

Unit& Battle::unit(int slot) {
    const auto found = std::ranges::find(CharBattlearray, slot, &Unit::slot);
    if (found == CharBattlearray.end())
        throw std::out_of_range("no unit has slot " + std::to_string(slot));
    return *found;
}

const Unit* Battle::unitAt(Cell cell) const {
    const auto found = std::ranges::find(CharBattlearray, cell, &Unit::cell);
    return found == CharBattlearray.end() ? nullptr : &*found;
}

bool Battle::isFree(Cell cell) const {
    // The board test must come first, since ground() uses the cell as an index.
    return onBoard(cell) && !ground(cell).blocked &&
           std::ranges::none_of(CharBattlearray, [cell](const Unit& unit) { return unit.holds(cell); });
}

int Battle::TeamJesseCount() const {
    return headcount(*this, false, true);
}

int Battle::TeamDevilCount() const {
    return headcount(*this, true, true);
}

int Battle::TotalJesseTeamCount() const {
    return TeamJesseCount() + headcount(*this, false, false);
}

int Battle::EnemiesDefeated() const {
    return headcount(*this, true, false);
}

void Battle::settle() {
    for (Unit& unit : CharBattlearray) {
        unit.Health = unit.Health < LeastHealth ? 0 : std::min(unit.Health, unit.TotalHealth);
        // Points are held only from above, so a count below zero stays as it is.
        unit.ChargePoints = std::min(unit.ChargePoints, MostPoints);
        unit.SpecialPoints = std::min(unit.SpecialPoints, MostPoints);
        // The test of CharacterActive lets a unit fall only once, with one cue, however often this
        // runs.
        if (unit.Health == 0 && unit.CharacterActive) {
            unit.CharacterActive = false;
            unit.arrival.reset();
            cues.emplace_back(cue::Fall{unit.slot});
        }
    }
}

// Both sides get the points and lose a phase of their factors here, whoever has just acted.
void Battle::EndEnemyTurn() {
    for (Unit& unit : CharBattlearray) {
        unit.ChargePoints += ChargePointsPerTurn;
        unit.SpecialPoints += SpecialPointsPerTurn;
        wearOff(unit.AttackFactor);
        wearOff(unit.DefenseFactor);
        unit.Attacking = unit.AttackedAlready = unit.spent = false;
    }
    // This must follow the gains above, which can take points past MostPoints.
    settle();
    TurnOver = false;
    ++TurnCount;
}

} // namespace kestrow::showdown
