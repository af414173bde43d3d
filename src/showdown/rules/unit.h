#pragma once

#include "showdown/rules/directions.h"
#include "showdown/rules/specials.h"

#include <optional>

namespace kestrow::showdown {

enum class Team { Player, Enemy };
enum class Stat { Health, Attack, Defense };

// The player's team fills the slots below this one, in the order of choice.
inline constexpr int FirstEnemySlot = 5;
// Of action points and special points alike. Neither has a floor.
inline constexpr int MostPoints = 6;

// A bonus or malus on a stat, which wears off. A new one replaces the old.
struct Factor {
    int amount = 0;
    int phasesLeft = 0;
};

// Where a unit that is fading out will appear. Nobody else can take that tile meanwhile.
struct Arrival {
    Cell cell;
    bool springsTraps;
};

// One fighter of either side.
struct Unit {
    int slot = 0;
    std::string_view Name = {};   // The hero, or the kind of enemy.
    std::string_view person = {}; // Of a kind that is a crowd, the one the story names.
    Team team = Team::Player;
    Cell cell = OffBoard;
    Facing LookDirection = Facing::Down;
    int CharacterLevel = 0;
    Specials specials = {};

    double TotalHealth = 100;
    double Health = TotalHealth;
    double OriginalDefenseRating = 10;
    double OriginalAttackPower = 40;
    int ChargePoints = 4; // Action points.
    int SpecialPoints = 0;
    Factor AttackFactor = {};
    Factor DefenseFactor = {};

    bool guest = false;  // His specials need no unlocking.
    bool hidden = false; // Until the story brings it in.
    // False from its fall on. The fallen hold their tile, and can be struck, until they have faded.
    bool CharacterActive = true;
    std::optional<Arrival> arrival = {};

    // These last until the enemy phase ends.
    bool Attacking = false; // Its last move or attack was an attack.
    bool AttackedAlready = false;
    bool spent = false; // A move or an attack took its last action point.

    double AttackPower() const { return OriginalAttackPower + AttackFactor.amount; }
    double DefenseRating() const { return OriginalDefenseRating + DefenseFactor.amount; }
    // The figure that shows the unit.
    std::string_view look() const { return person.empty() ? Name : person; }
    bool isEnemy() const { return slot >= FirstEnemySlot; }
    bool isFoeOf(const Unit& other) const { return team != other.team; }
    bool holds(Cell tile) const { return cell == tile || (arrival && arrival->cell == tile); }
};

} // namespace kestrow::showdown
