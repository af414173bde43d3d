#pragma once

#include "showdown/rules/unit.h"
#include "state/game_state.h"
#include "state/tonics.h"

namespace kestrow::showdown {

enum class ActionKind { NormalMove, Dash, Teleport, LineAttack, AreaAttack, TargetAttack, Special, Tonic };

// Something that a unit can do, before it is aimed.
struct Action {
    ActionKind kind;
    int slot = 0; // Of a special, from 0.
    Tonic tonic = {};

    bool isMove() const { return kind <= ActionKind::Teleport; }
    bool isAttack() const { return !isMove() && kind <= ActionKind::TargetAttack; }
};

// What actions cost in one battle. The reductions that the player has bought hold for the enemies too.
struct Costs {
    int NormalMoveCPCost = 1; // For each ring.
    int DashMoveCPCost = 5;
    int TeleportMoveCPCost = 3;
    int NormalAttackCPCost = 2;
    int AreaAttackCPCost = 3;
    int TargetAttackCPCost = 5;
    std::array<int, SpecialSlots> SpecialCost{3, 5, 4, 6};

    static Costs lowered(const GameState& upgrades);

    // In special points for a special, and in action points for all else.
    int of(const Action& action) const;
    bool affords(const Unit& unit, const Action& action) const;
    // It affords the action and, for an attack, has not attacked yet this turn.
    bool allows(const Unit& unit, const Action& action) const;
};

// The number of the highest step owned of a family of upgrades, or 0.
int highestTier(const GameState& state, Upgrade first, int tiers);

} // namespace kestrow::showdown
