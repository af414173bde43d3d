#include "showdown/rules/action.h"

namespace kestrow::showdown {
namespace {

constexpr std::array<int, TonicGrades> HealthTonics{25, 75, 175, 300};
constexpr std::array<int, TonicGrades> StatTonics{1, 3, 5, 7};
constexpr int TonicCost = 1;
constexpr int SpecialCostTiers = 3;

} // namespace

int Tonic::amount() const {
    return (stat == Stat::Health ? HealthTonics : StatTonics).at(grade);
}

int& Tonic::stock(GameState& state) const {
    switch (stat) {
    case Stat::Attack: return state.AttackItemsArray.at(grade);
    case Stat::Defense: return state.DefenseItemsArray.at(grade);
    case Stat::Health: break;
    }
    return state.HealthItemsArray.at(grade);
}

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

} // namespace kestrow::showdown
