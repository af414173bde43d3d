#pragma once

#include "showdown/rules/action.h"
#include "showdown/rules/cue.h"

namespace kestrow::showdown {

// The traps of one kind on one tile. Both sides can lay one there, and the amount last laid holds for both.
struct Trap {
    std::array<bool, 2> laid{};
    int amount = 0;

    bool& laidBy(Team team) { return laid.at(static_cast<std::size_t>(team)); }
    bool laidBy(Team team) const { return laid.at(static_cast<std::size_t>(team)); }
};

struct Ground {
    bool blocked = false;
    bool cracked = false;
    Trap HealthTrap;
    Trap CPTrap;
};

// All that the rules know of one battle.
struct Battle {
    // In slot order. Nobody joins or leaves the list once the battle has begun.
    std::vector<Unit> CharBattlearray;
    std::array<Ground, BoardTiles> board{};
    Costs costs;
    bool multiAttack = false; // The player's units may attack as often as they can pay.

    bool TurnOver = false; // It is not the player's phase.
    int TurnCount = 0;     // Enemy phases fought to their end.
    std::vector<Cue> cues; // Not yet shown.

    Unit& unit(int slot);
    Ground& ground(Cell cell) { return board.at(tileIndex(cell)); }
    const Ground& ground(Cell cell) const { return board.at(tileIndex(cell)); }
    // Living or fading.
    const Unit* unitAt(Cell cell) const;
    // On the board, with no block, and with no unit on it or on its way there.
    bool isFree(Cell cell) const;

    int TeamJesseCount() const;
    int TeamDevilCount() const;
    int TotalJesseTeamCount() const;
    int EnemiesDefeated() const;

    // Holds every number within its bounds, and fells whoever has no health left.
    void settle();
    // Ends the enemy phase: points come back and factors wear off.
    void EndEnemyTurn();
};

} // namespace kestrow::showdown
