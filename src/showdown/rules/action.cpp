/*
 * Prices actions and decides whether a unit may take them. Costs::lowered() starts from the full
 * prices and takes off what the bought upgrades allow; of() picks the price of one action,
 * affords() holds it against the unit's points, and allows() adds the limit on attacks.
 */
#include "showdown/rules/action.h"

namespace kestrow::showdown {
namespace {

constexpr int SpecialCostTiers = 3;

} // namespace

// Searches from the top down, so gaps do not matter: owning only the third step gives 3.
int highestTier(const GameState& state, Upgrade first, int tiers) {
    while (tiers > 0 && !state.purchased(first + (tiers - 1)))
        --tiers;
    return tiers;
}

Costs Costs::lowered(const GameState& upgrades) {
    Costs costs;
    if (upgrades.purchased(Upgrade::MoveCPDecrease)) {
        --costs.DashMoveCPCost;
        --costs.TeleportMoveCPCost;
    }
    if (upgrades.purchased(Upgrade::AttackCPDecrease)) {
        --costs.NormalAttackCPCost;
        --costs.AreaAttackCPCost;
        --costs.TargetAttackCPCost;
    }
    // The upgrades must be numbered slot by slot, three to each. Slot 1 starts 3 after the first;
    // with its second step owned, its price falls from 5 to 3.
    for (int slot = 0; slot < SpecialSlots; ++slot)
        costs.SpecialCost.at(slot) -=
            highestTier(upgrades, Upgrade::Special1SPDecrease1 + slot * SpecialCostTiers, SpecialCostTiers);
    return costs;
}

int Costs::of(const Action& action) const {
    switch (action.kind) {
    case ActionKind::NormalMove: return NormalMoveCPCost;
    case ActionKind::Dash: return DashMoveCPCost;
    case ActionKind::Teleport: return TeleportMoveCPCost;
    case ActionKind::LineAttack: return NormalAttackCPCost;
    case ActionKind::AreaAttack: return AreaAttackCPCost;
    case ActionKind::TargetAttack: return TargetAttackCPCost;
    case ActionKind::Special: return SpecialCost.at(action.slot);
    case ActionKind::Tonic: break;
    }
    return TonicCost;
}

bool Costs::affords(const Unit& unit, const Action& action) const {
    // A tonic can be taken on credit.
    return action.kind == ActionKind::Tonic ||
           (action.kind == ActionKind::Special ? unit.SpecialPoints : unit.ChargePoints) >= of(action);
}

// isAttack() is false for a special, so having attacked does not rule one out.
bool Costs::allows(const Unit& unit, const Action& action) const {
    return affords(unit, action) && !(action.isAttack() && unit.AttackedAlready);
}

} // namespace kestrow::showdown
