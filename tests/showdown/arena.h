/*
 * Gives tests a battle they can fill with units in one call each, then act in and inspect. Units
 * go into the inherited list and come back as references for the test to adjust. The fixed random
 * seed keeps results repeatable.
 */
#pragma once

#include "showdown/rules/reach.h"
#include "showdown/rules/resolution.h"

#include <ostream>

namespace kestrow {

inline void PrintTo(Cell cell, std::ostream* out) {
    *out << '(' << cell.column << ", " << cell.row << ')';
}

namespace showdown {

// A bare board to put a few units on. Each has 100 health, 10 defense, 40 attack and full points.
struct Arena : Battle {
    // The reserved room keeps references from hero and enemy valid while further units are added,
    // up to 15 in all.
    Arena() { CharBattlearray.reserve(15); }

    // Heroes first: the list is in slot order.
    Unit& hero(Cell cell) { return add(heroes++, Team::Player, cell); }
    Unit& enemy(Cell cell) { return add(FirstEnemySlot + enemies++, Team::Enemy, cell); }
    void block(Cell cell) { ground(cell).blocked = true; }

    void act(Unit& actor, const Action& action, Cell aim) {
        // The actor turns first, so resolve sees the new facing.
        actor.LookDirection = facingAfter(actor, action, aim);
        resolve(*this, actor, action, aim, random);
    }
    void cast(Unit& actor, Special special, Cell aim) {
        // Each slot takes six consecutive specials, so value 13 goes to slot 2. The action names
        // only the slot, so the special is written there first.
        const int slot = static_cast<int>(special) / 6;
        actor.specials.at(slot) = special;
        act(actor, {ActionKind::Special, slot}, aim);
    }
    std::vector<Cell> marks(const Unit& actor, const Action& action) const {
        return cellsWhere([&](Cell cell) { return isMarked(*this, actor, action, cell); });
    }
    template <typename Kind>
    std::vector<Kind> cued() const {
        // Copies the matching cues in their recorded order.
        std::vector<Kind> found;
        for (const Cue& cue : cues)
            if (const Kind* match = std::get_if<Kind>(&cue))
                found.push_back(*match);
        return found;
    }

    Random random{1};

private:
    Unit& add(int slot, Team team, Cell cell) {
        return CharBattlearray.emplace_back(Unit{.slot = slot,
                                                 .team = team,
                                                 .cell = cell,
                                                 .ChargePoints = MostPoints,
                                                 .SpecialPoints = MostPoints});
    }

    int heroes = 0;
    int enemies = 0;
};

} // namespace showdown
} // namespace kestrow
