/*
 * Carries out one use of a special. applySpecial builds a Casting, which fixes the strength, the
 * direction and the free tiles before anything moves, and applies it at once. The units come
 * first: the special's rule picks the victims, and each is either changed in a stat or struck. The
 * board follows, with traps and shattering. Units are altered in place, what there is to show is
 * queued in the battle's cues, and the cost of the special is not charged here.
 */
#include "showdown/rules/special_effects.h"

#include "showdown/rules/conduct.h"
#include "showdown/rules/damage.h"

#include <algorithm>

namespace kestrow::showdown {
namespace {

constexpr int FactorPhases = 3;

// One use of a special.
class Casting {
public:
    // The direction is read from the actor's tile now, because a fade may move the actor later. At
    // level 10 tierOf gives 1, so sideValue is 2.
    Casting(Battle& battle, Unit& actor, Special special, Cell aim, Random& random)
        : battle(battle),
          actor(actor),
          special(special),
          aim(aim),
          random(random),
          value(valueOf(special, actor.CharacterLevel)),
          sideValue(1 + tierOf(actor.CharacterLevel)),
          direction(beside(actor.cell, aim) ? aim - actor.cell : Cell{}),
          landings(cellsWhere([&](Cell cell) { return battle.isFree(cell); })) {}

    void apply() {
        // Each unit is tested once, as its turn comes, so a foe that has been pushed or thrown is
        // not struck a second time.
        for (Unit& unit : battle.CharBattlearray)
            if (isVictim(unit))
                affect(unit);
        affectBoard();
    }

private:
    bool isVictim(const Unit& unit) const {
        const bool foe = unit.isFoeOf(actor);
        switch (ruleOf(special).victims) {
        case Victims::Nobody: return false;
        case Victims::AnyoneAimedAt: return unit.cell == aim;
        case Victims::FoeAimedAt: return foe && unit.cell == aim;
        case Victims::AlliesAround: return !foe && around(actor.cell, unit.cell);
        case Victims::FoesAround: return foe && around(actor.cell, unit.cell);
        case Victims::FoesBeyond: return foe && underWave(unit.cell);
        case Victims::AllFoes: return foe;
        }
        return false;
    }

    // Serves both the victims and the shattered tiles of a wave, so the two cover the same area.
    // The test for beside comes first, as there is no way to face otherwise.
    bool underWave(Cell cell) const {
        return beside(actor.cell, aim) && beyond(actor.cell, facingTowards(actor.cell, aim), cell);
    }

    void affect(Unit& victim) {
        using enum Special;
        switch (special) {
        case Heal:
        case HealAura: return change(victim, Stat::Health, true);
        case AtkBoost:
        case AtkAura: return change(victim, Stat::Attack, true);
        case DefBoost:
        case DefAura: return change(victim, Stat::Defense, true);
        case AtkBlow:
        case AtkCurse: return change(victim, Stat::Attack, false);
        case DefBlow:
        case DefCurse: return change(victim, Stat::Defense, false);
        // Sets the points outright, whatever the foe had left: at level 10 the value is -3 - 3 * 1
        // = -6.
        case StoneHand: victim.ChargePoints = value; return;
        // Traps have no victims and never get here, so what is left does damage.
        default: return strike(victim);
        }
    }

    // The sign goes into the factor only. An Atk Curse at level 10 is worth 1 + 10 = 11: it stores
    // -11 for three phases, while the cue carries 11 and gain as false. Health is only ever raised
    // through here; harm goes through strike.
    void change(Unit& unit, Stat stat, bool gain) {
        if (stat == Stat::Health)
            unit.Health += value;
        else
            (stat == Stat::Attack ? unit.AttackFactor : unit.DefenseFactor) = {gain ? value : -value,
                                                                               FactorPhases};
        if (!conductOf(actor).plainStatChanges)
            battle.cues.emplace_back(cue::Sparkles{unit.slot, stat, gain});
        battle.cues.emplace_back(cue::Number{unit.slot, stat, value, gain});
    }

    // The special's value as damage, and whatever it does besides.
    void strike(Unit& foe) {
        // Damage comes first, and the rest follows even if the blow fells the foe, since nothing
        // below looks at its health.
        hurt(battle, foe, value);
        switch (special) {
        case Special::Push:
            // A foe with no free tile behind it takes the damage and stays where it is.
            if (battle.isFree(foe.cell + direction))
                foe.cell = foe.cell + direction;
            break;
        case Special::Chop:
            foe.ChargePoints -= sideValue;
            battle.cues.emplace_back(cue::Blink{foe.slot});
            break;
        case Special::Fade: stepBack(); break;
        case Special::DefBreak:
            // Taken from the original rating and not from the factor, so it does not wear off.
            foe.OriginalDefenseRating -= sideValue;
            battle.cues.emplace_back(cue::Sparkles{foe.slot, Stat::Defense, false});
            break;
        case Special::HPDrain: drainHealth(foe); break;
        case Special::MegaDrain:
            drainHealth(foe);
            drainPoints(foe);
            break;
        case Special::Whirlwind: throwAway(foe); break;
        case Special::Smasher: shatter(battle, std::array{foe.cell}); break;
        default: break;
        }
    }

    void stepBack() {
        // Behind is the side away from the aim: a strike to the right steps to the left. Without a
        // free tile there the actor stays, but still vanishes for show.
        if (const Cell behind = actor.cell - direction; battle.isFree(behind)) {
            if (conductOf(actor).fadeStepsAtOnce)
                actor.cell = behind;
            else
                actor.arrival = Arrival{behind, false};
        }
        battle.cues.emplace_back(cue::Vanish{actor.slot});
    }

    void drainHealth(const Unit& foe) {
        // The actor gains the special's full value, even if the foe had less health left.
        heal(battle, actor, value);
        battle.cues.emplace_back(cue::Sparkles{actor.slot, Stat::Health, true});
        battle.cues.emplace_back(cue::Sparkles{foe.slot, Stat::Health, false});
    }

    // A foe that is in debt passes the debt on.
    void drainPoints(Unit& foe) {
        // With a sideValue of 2, a foe with 1 point loses 1. A foe at -3 gives min(-3, 2) = -3, so
        // it rises to 0 and the actor drops by 3.
        const int drained = std::min(foe.ChargePoints, sideValue);
        foe.ChargePoints -= drained;
        actor.ChargePoints += drained;
    }

    void throwAway(Unit& foe) {
        // Needs a tile left in landings, for the range would otherwise run from 0 to -1. The tile
        // is read before erase, which invalidates the iterator.
        const auto landing = landings.begin() + random.RandomNumber(0, static_cast<int>(landings.size()) - 1);
        foe.cell = *landing;
        landings.erase(landing);
    }

    void affectBoard() {
        switch (special) {
        case Special::HPTrap:
            lay(&Ground::HealthTrap, [this](Cell cell) { return cell == aim && beside(actor.cell, cell); });
            break;
        case Special::APTrap:
            lay(&Ground::CPTrap, [this](Cell cell) { return cell == aim && around(actor.cell, cell); });
            break;
        case Special::MultiTrap:
            lay(&Ground::HealthTrap, [this](Cell cell) { return around(actor.cell, cell); });
            break;
        case Special::Quake: shatter(battle, cellsWhere([](Cell) { return true; })); break;
        case Special::Wave: shatter(battle, cellsWhere([this](Cell cell) { return underWave(cell); })); break;
        case Special::Whirlwind: battle.cues.emplace_back(cue::Spin{actor.slot}); break;
        default: break;
        }
    }

    template <typename Test>
    void lay(Trap Ground::*kind, Test&& where) {
        // A trap has one amount for both sides. Laying over the other side's trap leaves their
        // mark in place, but the new amount replaces the old.
        for (const Cell cell : cellsWhere(where)) {
            Trap& trap = battle.ground(cell).*kind;
            trap.laidBy(actor.team) = true;
            trap.amount = value;
        }
    }

    Battle& battle;
    Unit& actor;
    const Special special;
    const Cell aim;
    Random& random;
    const int value;
    const int sideValue;  // The action points or the defense that a blow takes along with health.
    const Cell direction; // No step at all, unless the aim is beside the actor.
    // For a whirlwind: the tiles that were free as it began, less those it has used.
    std::vector<Cell> landings;
};

} // namespace

void applySpecial(Battle& battle, Unit& actor, Special special, Cell aim, Random& random) {
    Casting(battle, actor, special, aim, random).apply();
}

} // namespace kestrow::showdown
