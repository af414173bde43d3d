/*
 * Picks a target for an enemy, weighs what it could do to it, draws by weight and turns the choice
 * into an order. weighChoices gives 0 to what the enemy cannot pay for or isCandidate rules out,
 * randomIndexByWeights draws, and orderFor sets the aim. The steps share the enemy's
 * LookDirection: weighing a special may turn it, and the special's order aims by it, so the
 * weighing has to come first.
 */
#include "showdown/ai/battle_game_ai.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace kestrow::showdown {
namespace {

// By how far off the target is: near, middle, far.
using ByDistance = std::array<int, 3>;
// The 0 agrees with isCandidate, which rules out a step towards a target that is in line and near.
constexpr ByDistance StepInLine{0, 30, 40};
constexpr ByDistance StepOffLine{5, 10, 15};
constexpr ByDistance LineAttackWeights{50, 40, 30};
constexpr ByDistance DashWeights{40, 50, 60};

// By how many of the player's units surround the enemy.
using ByFoes = std::array<int, FirstEnemySlot + 1>;
// With no foe around the weight is 0, so an area attack that would hit nobody is not drawn.
constexpr ByFoes AreaAttackWeights{0, 5, 15, 25, 35, 45};
// By its action points: the fewer it has, the likelier it is to save them.
constexpr std::array<int, 3> WaitWeights{25, 15, 1};

constexpr double WoundedShare = 0.75;

// Near is under three tiles as the crow flies, and far is five or more.
std::size_t distanceBand(Cell a, Cell b) {
    // Squares spare the root: two columns and two rows off give 8, which is near; three tiles
    // straight give 9, middle; three and four give 25, far.
    const int squared = distanceSquared(a, b);
    return squared < 3 * 3 ? 0 : squared < 5 * 5 ? 1 : 2;
}

// The last tile of the board on the way from one tile through another in line with it.
Cell edgeBeyond(Cell from, Cell through) {
    const Cell step = stepOf(facingTowards(from, through));
    while (onBoard(through + step))
        through = through + step;
    return through;
}

// A dash runs through the target to the edge of the board, and never through a comrade.
bool leavesRoomToDash(const Battle& battle, const Unit& enemy, const Unit& target) {
    const Cell at = target.cell;
    // A target on the rim is refused whatever the direction, even where the dash would run along
    // the rim.
    if (at.column == 0 || at.column == BoardColumns - 1 || at.row == 0 || at.row == BoardRows - 1)
        return false;
    // Out of line there is no path to check. weighChoices asks for the line itself, so the dash
    // still weighs 0 there.
    if (!inLine(enemy.cell, at))
        return true;
    const Cell edge = edgeBeyond(enemy.cell, at);
    return battle.isFree(edge) && std::ranges::none_of(battle.CharBattlearray, [&](const Unit& unit) {
               return unit.team == enemy.team && between(enemy.cell, edge, unit.cell);
           });
}

// One way if the target is in line; else two, the vertical one first.
std::vector<Facing> waysTowards(Cell from, Cell to) {
    // The order of this list puts the vertical way in front and the horizontal one at the back,
    // which weighSpecial relies on.
    std::vector<Facing> ways;
    for (const Facing way : {Facing::Up, Facing::Down, Facing::Left, Facing::Right})
        if (beyond(from, way, to))
            ways.push_back(way);
    return ways;
}

// Returns the weight of one special and, for those that need aiming, turns the enemy as a side
// effect. The target must stand on another tile, or there would be no way to choose from.
int weighSpecial(Special special, const Battle& battle, Unit& enemy, const Unit& target, Random& random) {
    const std::vector<Facing> ways = waysTowards(enemy.cell, target.cell);
    const auto facing = [&](Facing way, int weight) {
        enemy.LookDirection = way;
        return weight;
    };
    const auto eitherWay = [&] { return ways.at(random.RandomNumber(0, static_cast<int>(ways.size()) - 1)); };
    const auto ifBeside = [&](int weight) {
        return beside(enemy.cell, target.cell) ? facing(ways.front(), weight) : 0;
    };

    // The rule's table is indexed by the number of units around; a count past its end throws
    // rather than reading beyond it.
    const auto byCount = [&](const EnemyWeight& rule, Team team) {
        const std::size_t count = countAround(battle, enemy, team);
        if (count >= rule.byCount.size())
            throw std::out_of_range("no weight for so many around");
        return rule.byCount[count];
    };

    const EnemyWeight& rule = ruleOf(special).enemy;
    switch (rule.when) {
    case Weighing::Always: return rule.weight;
    // Exactly three quarters still counts as wounded: 60 of 80 health does, 61 does not.
    case Weighing::WhenWounded: return enemy.Health <= WoundedShare * enemy.TotalHealth ? rule.weight : 0;
    case Weighing::EitherWay: return facing(eitherWay(), rule.weight);
    case Weighing::WhenBeside: return ifBeside(rule.weight);
    // The horizontal way if the target is out of line; in line there is just one way, which may be
    // vertical.
    case Weighing::Across: return facing(ways.back(), rule.weight);
    case Weighing::ByComrades: return byCount(rule, Team::Enemy);
    case Weighing::ByFoes: return byCount(rule, Team::Player);
    }
    return 0;
}

std::optional<Order> specialOrder(const Unit& enemy, int slot) {
    const Action action{ActionKind::Special, slot};
    // This asks the default costs, while weighChoices asks the battle's own, so a special can be
    // drawn and still give no order here.
    if (!Costs{}.affords(enemy, action))
        return std::nullopt;
    const bool onItself = ruleOf(enemy.specials.at(slot)).range == Range::Touch;
    return Order{action, onItself ? enemy.cell : enemy.cell + stepOf(enemy.LookDirection)};
}

} // namespace

const Unit* targetOf(const Battle& battle, const Unit& enemy) {
    // Only a strictly smaller distance replaces the nearest, so among equals the first in the
    // array stays.
    const Unit* nearest = nullptr;
    for (const Unit& unit : battle.CharBattlearray)
        if (!unit.isEnemy() && unit.CharacterActive && onBoard(unit.cell) &&
            (!nearest || distanceSquared(enemy.cell, unit.cell) < distanceSquared(enemy.cell, nearest->cell)))
            nearest = &unit;
    return nearest;
}

std::size_t countAround(const Battle& battle, const Unit& enemy, Team team) {
    return std::ranges::count_if(battle.CharBattlearray, [&](const Unit& unit) {
        return unit.CharacterActive && unit.team == team && around(enemy.cell, unit.cell);
    });
}

// These are conditions beyond cost. That a line attack or a dash needs the target in line is
// checked in weighChoices, not here.
bool isCandidate(Choice choice, const Battle& battle, const Unit& enemy, const Unit& target) {
    switch (choice) {
    case Choice::PathStep:
        return !inLine(enemy.cell, target.cell) || distanceBand(enemy.cell, target.cell) > 0;
    case Choice::LineAttack: return !enemy.AttackedAlready;
    case Choice::Dash: return leavesRoomToDash(battle, enemy, target);
    default: return true;
    }
}

Weights weighChoices(const Battle& battle, Unit& enemy, const Unit& target, Random& random) {
    const auto affords = [&](ActionKind kind, int slot = 0) {
        return battle.costs.affords(enemy, {kind, slot});
    };
    const auto considers = [&](Choice choice) { return isCandidate(choice, battle, enemy, target); };
    const bool lined = inLine(enemy.cell, target.cell);
    const std::size_t band = distanceBand(enemy.cell, target.cell);

    Weights weights{};
    const auto weight = [&](Choice choice) -> int& { return weights.at(static_cast<std::size_t>(choice)); };
    // One point or less gives 25, two give 15, three or more give 1. As this is above 0 for any
    // number of points, the weights do not add up to nothing.
    weight(Choice::Wait) = WaitWeights.at(std::clamp<int>(enemy.ChargePoints, 1, WaitWeights.size()) - 1);
    // A target four tiles off in line is in the middle band, so the step weighs 30; out of line in
    // that band it weighs 10.
    if (affords(ActionKind::NormalMove) && considers(Choice::PathStep))
        weight(Choice::PathStep) = (lined ? StepInLine : StepOffLine).at(band);
    if (affords(ActionKind::LineAttack) && lined && considers(Choice::LineAttack))
        weight(Choice::LineAttack) = LineAttackWeights.at(band);
    if (affords(ActionKind::Dash) && lined && considers(Choice::Dash))
        weight(Choice::Dash) = DashWeights.at(band);
    if (affords(ActionKind::AreaAttack))
        weight(Choice::AreaAttack) = AreaAttackWeights.at(countAround(battle, enemy, Team::Player));
    // Slot 0 lands on Special1, slot 1 on Special2 and so on, so the specials must stay together
    // and in order in Choice.
    for (int slot = 0; slot < SpecialSlots; ++slot)
        if (affords(ActionKind::Special, slot))
            weight(static_cast<Choice>(static_cast<int>(Choice::Special1) + slot)) =
                weighSpecial(enemy.specials.at(slot), battle, enemy, target, random);
    return weights;
}

// Walks the weights until the drawn amount is used up. With 15, 30 and 55 and a fraction of 0.4,
// 40 is drawn: less 15 leaves 25, less 30 falls below 0, so index 1 is chosen. A weight of 0 takes
// nothing off and cannot be chosen on the way. The span must not be empty.
std::size_t randomIndexByWeights(std::span<const int> weights, Random& random) {
    double drawn = random.fraction() * std::accumulate(weights.begin(), weights.end(), 0);
    for (std::size_t index = 0; index < weights.size(); ++index)
        if ((drawn -= weights[index]) < 0)
            return index;
    // Reached if no weight brought the amount below 0, as when all of them are 0.
    return weights.size() - 1;
}

std::optional<Order> orderFor(Choice choice, Unit& enemy, const Unit& target, std::optional<Cell> nextStep) {
    switch (choice) {
    case Choice::Wait: return std::nullopt;
    case Choice::PathStep:
        if (!nextStep)
            return std::nullopt;
        // A step out of line has no single facing, so the enemy then keeps the one it has.
        if (inLine(enemy.cell, *nextStep))
            enemy.LookDirection = facingTowards(enemy.cell, *nextStep);
        return Order{{ActionKind::NormalMove}, *nextStep};
    case Choice::LineAttack:
        enemy.LookDirection = facingTowards(enemy.cell, target.cell);
        return Order{{ActionKind::LineAttack}, target.cell};
    case Choice::Dash:
        enemy.LookDirection = facingTowards(enemy.cell, target.cell);
        // The aim is the edge tile behind the target, where the dash ends, not the target's own
        // tile.
        return Order{{ActionKind::Dash}, edgeBeyond(enemy.cell, target.cell)};
    case Choice::AreaAttack:
        enemy.LookDirection = Facing::Down;
        return Order{{ActionKind::AreaAttack}, enemy.cell};
    // Unlike the attacks above, a special does not turn the enemy here; it goes by the facing left
    // from the weighing.
    default: return specialOrder(enemy, static_cast<int>(choice) - static_cast<int>(Choice::Special1));
    }
}

} // namespace kestrow::showdown
