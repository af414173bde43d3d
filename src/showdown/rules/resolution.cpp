/*
 * Carries out one chosen action on the battle. resolve() takes the cost first, hands the action to
 * the move, attack, special or tonic branch, and settles the battle at the end. Numbers change
 * straight away and the cues for the screen pile up beside them. A teleport is the exception: it
 * leaves a pending arrival on the unit, and arrive() completes it later with a settling of its
 * own. Nothing here checks the aim, so that must be done beforehand.
 */
#include "showdown/rules/resolution.h"

#include "showdown/rules/conduct.h"
#include "showdown/rules/damage.h"
#include "showdown/rules/special_effects.h"

#include <algorithm>
#include <utility>

namespace kestrow::showdown {
namespace {

// Has to run before the move, as the distance is taken from the cell the actor still stands on. At
// a cost of 2, a walk of three tiles takes 6 points, or 2 under flatMoveCost.
void charge(const Battle& battle, Unit& actor, const Action& action, Cell aim) {
    const Conduct& conduct = conductOf(actor);
    const int cost = battle.costs.of(action);
    if (action.kind == ActionKind::Special)
        actor.SpecialPoints -= conduct.specialCharges ? conduct.specialCharges->at(action.slot) : cost;
    else if (action.kind == ActionKind::NormalMove && !conduct.flatMoveCost)
        actor.ChargePoints -= cost * manhattan(actor.cell, aim);
    else
        actor.ChargePoints -= cost;
}

// The mover meets the others in slot order. One who holds its tile sends it back to where it came from.
void land(Battle& battle, Unit& mover, Cell start, bool dashing) {
    for (Unit& other : battle.CharBattlearray) {
        if (&other == &mover)
            continue;
        // Once the mover is back at its start, between() fails for everyone after, so a dash hurts
        // no more units and cracks no tiles. Those met in earlier slots keep their damage. This
        // check comes before the traps, so a holder in the first slot met spares the mover those
        // of the destination.
        if (other.holds(mover.cell))
            mover.cell = start;
        // There is no test of team: a dash hurts comrades in its path as well as foes.
        if (dashing && between(start, mover.cell, other.cell))
            hurt(battle, other, dashDamage(mover, other));
        springTraps(battle, mover);
    }
    if (dashing)
        shatter(battle, cellsWhere([&](Cell cell) { return between(start, mover.cell, cell); }));
}

void move(Battle& battle, Unit& mover, ActionKind kind, Cell destination) {
    mover.Attacking = false;
    battle.ground(destination).cracked = false;
    if (kind == ActionKind::Teleport) {
        // The mover's cell stays as it is until arrive(), so whatever looks at the board before
        // then still finds the unit on its old tile.
        mover.arrival = Arrival{destination, true};
        battle.cues.emplace_back(cue::Vanish{mover.slot});
        return;
    }

    const bool dashing = kind == ActionKind::Dash;
    battle.cues.emplace_back(cue::Sound{dashing ? "DashMoveSFX" : "NormalMoveSFX"});
    // The mover takes the new cell before anyone is visited, and the old one is kept as the place
    // to be sent back to and as the start of the dash line.
    const Cell start = std::exchange(mover.cell, destination);
    for (Unit& unit : battle.CharBattlearray) {
        if (&unit == &mover)
            land(battle, mover, start, dashing);
        else if (conductOf(mover).movesSpringComrades && unit.team == mover.team)
            springTraps(battle, unit);
    }
}

// A line attack follows LookDirection and ignores the aim, so the attacker must already be turned
// when resolve() is called. The line runs to the edge of the board, and blocks do not stop it.
bool isStruck(const Unit& attacker, ActionKind kind, Cell aim, Cell cell) {
    switch (kind) {
    case ActionKind::LineAttack:
        return inLine(attacker.cell, cell) && beyond(attacker.cell, attacker.LookDirection, cell);
    case ActionKind::AreaAttack: return around(attacker.cell, cell);
    default: return cell == aim;
    }
}

double damageOf(const Battle& battle, const Unit& attacker, ActionKind kind, const Unit& foe) {
    switch (kind) {
    case ActionKind::LineAttack: return lineDamage(battle, attacker, foe);
    case ActionKind::AreaAttack: return areaDamage(attacker);
    default: return targetDamage(attacker);
    }
}

void attack(Battle& battle, Unit& attacker, ActionKind kind, Cell aim) {
    const auto struck = [&](Cell cell) { return isStruck(attacker, kind, aim, cell); };
    const auto isFoe = [&](const Unit& unit) { return unit.isFoeOf(attacker); };

    const auto sounds =
        conductOf(attacker).attackSoundsPerFoe ? std::ranges::count_if(battle.CharBattlearray, isFoe) : 1;
    battle.cues.insert(battle.cues.end(), sounds, cue::Sound{"NormalAttackSFX"});
    for (Unit& unit : battle.CharBattlearray)
        if (isFoe(unit) && struck(unit.cell))
            hurt(battle, unit, damageOf(battle, attacker, kind, unit));
    // Every struck tile cracks, whether or not a foe stood there.
    shatter(battle, cellsWhere(struck));

    // An enemy is done after one attack whatever multiAttack says; a player's unit may attack
    // again when it is set.
    attacker.Attacking = !attacker.isEnemy();
    attacker.AttackedAlready = attacker.isEnemy() || !battle.multiAttack;
}

// An attack or defense tonic lasts for the rest of the battle. Says which stat rose.
Stat raise(Unit& unit, Tonic tonic) {
    switch (tonic.kind) {
    case TonicKind::Health: unit.Health += tonic.amount(); return Stat::Health;
    case TonicKind::Attack: unit.OriginalAttackPower += tonic.amount(); return Stat::Attack;
    case TonicKind::Defense: unit.OriginalDefenseRating += tonic.amount(); return Stat::Defense;
    }
    return Stat::Health;
}

// Works on whoever stands on the tile, of either side.
void giveTonic(Battle& battle, Tonic tonic, Cell cell) {
    for (Unit& unit : battle.CharBattlearray) {
        if (unit.cell != cell)
            continue;
        const Stat stat = raise(unit, tonic);
        battle.cues.emplace_back(cue::Number{unit.slot, stat, tonic.amount(), true});
        battle.cues.emplace_back(cue::Sparkles{unit.slot, stat, true});
    }
}

} // namespace

void resolve(Battle& battle, Unit& actor, const Action& action, Cell aim, Random& random) {
    charge(battle, actor, action, aim);
    if (action.isMove())
        move(battle, actor, action.kind, aim);
    else if (action.isAttack())
        attack(battle, actor, action.kind, aim);
    else if (action.kind == ActionKind::Special)
        applySpecial(battle, actor, actor.specials.at(action.slot), aim, random);
    else
        giveTonic(battle, action.tonic, aim);

    // Read after the action, so that both the cost and a charge trap sprung on landing are
    // counted. Specials and tonics leave the flag as it was.
    if (action.isMove() || action.isAttack())
        actor.spent = actor.ChargePoints == 0;
    battle.settle();
}

void arrive(Battle& battle, Unit& unit) {
    battle.cues.emplace_back(cue::Sound{"TeleportSFX"});
    // Taking the arrival off the unit makes a second call harmless: it plays the sound but moves
    // nobody.
    const std::optional<Arrival> arrival = std::exchange(unit.arrival, std::nullopt);
    if (!arrival)
        return;
    // The cell must change first, because springTraps() looks at the tile the unit stands on.
    unit.cell = arrival->cell;
    if (arrival->springsTraps)
        springTraps(battle, unit);
    battle.settle();
}

} // namespace kestrow::showdown
