/*
 * Takes the enemies through their turns on two timers. AIThinking() picks the next one able to act
 * and starts its search, searchStep() advances the search until it finishes and then starts the
 * turn timer, and each tick of TurnOverTimer() either acts through BattleAI() or hands on to a
 * later slot. `acting` is the enemy whose turn it is, and stop() clears it together with both
 * timers and the tick count.
 */
#include "showdown/ai/enemy_phase.h"

#include "showdown/ai/battle_game_ai.h"
#include "showdown/rules/resolution.h"

#include <concepts>
#include <string>

namespace kestrow::showdown {
namespace {

constexpr double SearchStepMilliseconds = 1;
constexpr double TickMilliseconds = 500;
// The ninth tick finds the counter at 8 and passes the turn on, so an enemy weighs at most eight
// choices a turn, counting those that gave no order.
constexpr int MostTicks = 8;

void append(std::string& list, std::integral auto number) {
    list += (list.empty() ? "" : ",") + std::to_string(number);
}

std::string listed(const std::vector<Cell>& path) {
    std::string list;
    for (const Cell cell : path) {
        append(list, cell.column);
        append(list, cell.row);
    }
    return list;
}

void logWeighing(Console console, const Battle& battle, const Unit& enemy, const Unit& target,
                 const Weights& weights) {
    std::string candidates;
    std::string theirWeights;
    for (std::size_t choice = 0; choice < weights.size(); ++choice) {
        if (isCandidate(static_cast<Choice>(choice), battle, enemy, target)) {
            append(candidates, choice);
            append(theirWeights, weights[choice]);
        }
    }
    console.debug("AI ID is " + std::to_string(enemy.slot));
    console.debug("Number of Players Nearby is " + std::to_string(countAround(battle, enemy, Team::Player)));
    console.debug("Number of Allies Nearby is " +
                  std::to_string(1 + countAround(battle, enemy, Team::Enemy)));
    console.debug("Choice Array Ordered is " + candidates);
    console.debug("Choice Weight Array is " + theirWeights);
}

} // namespace

EnemyPhase::EnemyPhase(Battle& battle, Clock& clock, Random& random, Console console)
    : battle(battle),
      random(random),
      console(console),
      searchTimer(clock, SearchStepMilliseconds, [this] { searchStep(); }),
      turnTimer(clock, TickMilliseconds, [this] { TurnOverTimer(); }) {}

void EnemyPhase::begin() {
    battle.TurnOver = true;
    AIThinking(FirstEnemySlot);
}

// Ticks already used still count after a new search, since FindPath() leaves TurnCounter alone.
// When the last player unit has fallen, the phase ends without EndEnemyTurn() and without `ended`.
void EnemyPhase::replan() {
    if (!acting)
        return;
    if (battle.TeamJesseCount() == 0) {
        stop();
        battle.TurnOver = false;
    } else if (acting->CharacterActive && targetOf(battle, *acting)) {
        FindPath();
    }
}

// Begins the turn of the next enemy that lives and has somebody to go for.
void EnemyPhase::AIThinking(int fromSlot) {
    stop();
    for (Unit& enemy : battle.CharBattlearray) {
        if (enemy.slot >= fromSlot && enemy.CharacterActive && targetOf(battle, enemy)) {
            acting = &enemy;
            FindPath();
            return;
        }
    }
    // stop() has left `acting` null, so actor() gives none by the time listeners hear `ended`.
    battle.EndEnemyTurn();
    ended.emit();
}

// Needs `acting` and a target for it; both callers check this first.
void EnemyPhase::FindPath() {
    search.emplace(battle, *acting, *targetOf(battle, *acting));
    AIMovementCounter = 0;
    searchTimer.restart();
}

void EnemyPhase::searchStep() {
    search->step();
    if (!search->finished())
        return;
    // An unsolved search starts the turn as well: the enemy then has the tiles it tried as its
    // path.
    console.debug(search->solved() ? "The Path Array is " + listed(search->PathArray()) : "Can't Be Solved");
    searchTimer.stop();
    turnTimer.start();
}

void EnemyPhase::TurnOverTimer() {
    const Unit* target = targetOf(battle, *acting);
    if (CharacterActed || TurnCounter >= MostTicks || !acting->CharacterActive || !target) {
        // The slot is read before AIThinking() calls stop(), which clears `acting`.
        AIThinking(acting->slot + 1);
        return;
    }
    ++TurnCounter;
    if (acting->ChargePoints > 0)
        BattleAI(*target);
    else
        CharacterActed = true;
}

void EnemyPhase::BattleAI(const Unit& target) {
    const Weights weights = weighChoices(battle, *acting, target, random);
    logWeighing(console, battle, *acting, target, weights);
    const std::size_t choice = randomIndexByWeights(weights, random);
    console.debug("Action Chosen was Action " + std::to_string(choice));

    const std::vector<Cell>& path = search->PathArray();
    const auto nextStep =
        AIMovementCounter < path.size() ? std::optional(path[AIMovementCounter]) : std::nullopt;
    const std::optional<Order> order = orderFor(static_cast<Choice>(choice), *acting, target, nextStep);
    if (!order)
        return;
    // Only a normal move uses up an entry of the path; after any other order the same entry is
    // offered again.
    if (order->action.kind == ActionKind::NormalMove)
        ++AIMovementCounter;
    if (order->action.kind != ActionKind::Special)
        console.debug(order->action.isMove() ? "Turn Move" : "Turn Attack");
    resolve(battle, *acting, order->action, order->aim, random);
    // Must stay last. A listener may call replan(), which can clear `acting` and replace the
    // search that `path` refers into.
    acted.emit();
}

void EnemyPhase::stop() {
    searchTimer.stop();
    turnTimer.stop();
    acting = nullptr;
    TurnCounter = 0;
    CharacterActed = false;
}

} // namespace kestrow::showdown
