#pragma once

// How an enemy makes up its mind: it weighs nine choices against the nearest of the player's units, and
// draws one by weight.

#include "platform/random.h"
#include "showdown/rules/battle.h"

#include <span>

namespace kestrow::showdown {

enum class Choice { Wait, PathStep, LineAttack, Dash, AreaAttack, Special1, Special2, Special3, Special4 };

// By choice. One that is out of the question weighs 0.
using Weights = std::array<int, 9>;

struct Order {
    Action action;
    Cell aim;
};

// The nearest of the player's living units on the board, and of several the lowest slot. There may be none.
const Unit* targetOf(const Battle& battle, const Unit& enemy);

// The living units of that team on the eight tiles around the enemy.
std::size_t countAround(const Battle& battle, const Unit& enemy, Team team);

// Whether the enemy considers that choice at all. One that it does can still weigh 0.
bool isCandidate(Choice choice, const Battle& battle, const Unit& enemy, const Unit& target);

// Weighing a special that needs aiming turns the enemy, whatever it then chooses.
Weights weighChoices(const Battle& battle, Unit& enemy, const Unit& target, Random& random);

std::size_t randomIndexByWeights(std::span<const int> weights, Random& random);

// Turns the enemy for that choice and says what it does. Nothing comes of a wait, of a path step with no step
// left, or of a special whose points only the player's upgrades would make enough.
std::optional<Order> orderFor(Choice choice, Unit& enemy, const Unit& target, std::optional<Cell> nextStep);

} // namespace kestrow::showdown
