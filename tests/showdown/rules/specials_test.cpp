/*
 * Casts specials on a small Arena set up by hand and compares the units, tiles and cues that
 * result. The first test is a table that runs each listed special from both sides and checks four
 * units, so a side effect on a bystander shows too. The later tests take up single rules: how long
 * a factor lasts, where units are moved, where traps lie, and what happens to fallen units and to
 * points below zero.
 */
#include "showdown/arena.h"

#include <gtest/gtest.h>

#include <set>

namespace kestrow::showdown {
namespace {

using enum Special;

// Health, attack, defense and action points.
using Figures = std::array<double, 4>;

// The factor 1.0 turns the points into a double, since a braced list of doubles refuses an int
// variable.
Figures figuresOf(const Unit& unit) {
    return {unit.Health, unit.AttackPower(), unit.DefenseRating(), 1.0 * unit.ChargePoints};
}

// A caster of level 10 aims at the foe on its right, with a friend on a diagonal and a second foe far away.
// All start at 300 of 500 health, with 4 action points.
TEST(Specials, WorkAlikeForBothSides) {
    // Static because a local struct cannot use an automatic variable of the function in its
    // default member values. A row that leaves out a unit expects it unchanged.
    static constexpr Figures Same{300, 40, 10, 4};
    const struct {
        Special special;
        Figures foe;
        Figures caster = Same, ally = Same, farFoe = Same;
    } cases[] = {
        {Heal, {410, 40, 10, 4}},
        {AtkBoost, {300, 51, 10, 4}},
        {DefBoost, {300, 40, 21, 4}},
        {HPTrap, Same},
        {DefBlow, {300, 40, -1, 4}},
        {AtkBlow, {300, 29, 10, 4}},
        {HealAura, Same, Same, {360, 40, 10, 4}},
        {AtkAura, Same, Same, {300, 51, 10, 4}},
        {DefAura, Same, Same, {300, 40, 21, 4}},
        {APTrap, Same},
        {DefCurse, {300, 40, -1, 4}},
        {AtkCurse, {300, 29, 10, 4}},
        {Push, {230, 40, 10, 4}},
        {Chop, {230, 40, 10, 2}},
        {Fade, {230, 40, 10, 4}},
        {DefBreak, {245, 40, 8, 4}},
        {HPDrain, {235, 40, 10, 4}, {365, 40, 10, 4}},
        {StoneHand, {300, 40, 10, -6}},
        {Whirlwind, {175, 40, 10, 4}},
        {Smasher, {115, 40, 10, 4}},
        {Quake, {135, 40, 10, 4}, Same, Same, {135, 40, 10, 4}},
        {MultiTrap, Same},
        {Wave, {125, 40, 10, 4}, Same, Same, {125, 40, 10, 4}},
        {MegaDrain, {195, 40, 10, 2}, {405, 40, 10, 6}},
    };
    for (const auto& test : cases) {
        for (const bool byEnemy : {false, true}) {
            SCOPED_TRACE(std::string(ruleOf(test.special).name) + (byEnemy ? " by an enemy" : ""));
            Arena arena;
            // The references are used after further units are placed, so Arena must keep its units
            // where they are when it adds one.
            const auto place = [&](bool enemy, Cell cell) -> Unit& {
                Unit& unit = enemy ? arena.enemy(cell) : arena.hero(cell);
                unit.TotalHealth = 500;
                unit.Health = 300;
                unit.ChargePoints = 4;
                return unit;
            };
            Unit& caster = place(byEnemy, {2, 2});
            const Unit& ally = place(byEnemy, {3, 3});
            const Unit& foe = place(!byEnemy, {3, 2});
            const Unit& farFoe = place(!byEnemy, {5, 9});
            caster.CharacterLevel = 10;
            arena.cast(caster, test.special, foe.cell);

            EXPECT_EQ(figuresOf(foe), test.foe);
            EXPECT_EQ(figuresOf(caster), test.caster);
            EXPECT_EQ(figuresOf(ally), test.ally);
            EXPECT_EQ(figuresOf(farFoe), test.farFoe);
            // What a special costs depends on its enumerator divided by 6, so the order of the
            // enum matters: values 12 to 17 give index 2, which is 4 points for a hero and 5 for
            // an enemy.
            const auto charges = byEnemy ? std::array{4, 5, 5, 6} : std::array{3, 5, 4, 6};
            EXPECT_EQ(caster.SpecialPoints, MostPoints - charges.at(static_cast<int>(test.special) / 6));
        }
    }
}

TEST(Specials, AFactorReplacesTheLastAndWearsOffAtTheThirdRefresh) {
    Arena arena;
    Unit& hero = arena.hero({2, 2});
    Unit& foe = arena.enemy({3, 2});
    foe.CharacterLevel = 4;
    arena.cast(hero, AtkBoost, hero.cell);
    arena.EndEnemyTurn();
    arena.cast(foe, AtkCurse, hero.cell);
    // The curse of a level 4 foe takes 5 from the base attack of 40, and nothing of the boost
    // remains. Its count starts anew: had it run on from the boost, which had already seen one
    // refresh, the attack would be back at 40 a turn earlier.
    for (const double attack : {35, 35, 40}) {
        arena.EndEnemyTurn();
        EXPECT_EQ(hero.AttackPower(), attack);
    }
    EXPECT_EQ(hero.ChargePoints, MostPoints);
}

TEST(Specials, PushMovesOnlyANeighbourWithRoomBehindIt) {
    const struct {
        // In turn: free room behind the foe, the edge of the board, the blocked tile {0, 7}, and a
        // foe two tiles away. The blow costs 20 health even where the foe stays put.
        Cell hero, foe, after;
    } cases[] = {{{2, 2}, {3, 2}, {4, 2}},
                 {{4, 5}, {5, 5}, {5, 5}},
                 {{0, 5}, {0, 6}, {0, 6}},
                 {{2, 2}, {2, 4}, {2, 4}}};
    for (const auto& test : cases) {
        Arena arena;
        arena.block({0, 7});
        Unit& hero = arena.hero(test.hero);
        const Unit& foe = arena.enemy(test.foe);
        arena.cast(hero, Push, foe.cell);
        EXPECT_EQ(foe.cell, test.after);
        EXPECT_EQ(foe.Health, 80);
    }
}

TEST(Specials, FadeHoldsTheTileBehindUntilTheHeroIsThere) {
    Arena arena;
    Unit& hero = arena.hero({2, 2});
    const Unit& other = arena.hero({1, 3});
    Unit& foe = arena.enemy({3, 2});
    arena.ground({1, 2}).HealthTrap = {{false, true}, 15};

    arena.cast(hero, Fade, foe.cell);
    EXPECT_EQ(hero.cell, (Cell{2, 2}));
    EXPECT_FALSE(canAimAt(arena, other, {ActionKind::NormalMove}, {1, 2}));
    // This must come before arrive(): the hero still stands on {2, 2}, so the foe can strike
    // there. That blow brings the hero to 80, and the trap on {1, 2} would take it lower if the
    // step sprang it.
    arena.cast(foe, Fade, hero.cell);
    EXPECT_EQ(foe.cell, (Cell{4, 2})) << "an enemy steps at once";

    arrive(arena, hero);
    EXPECT_EQ(hero.cell, (Cell{1, 2}));
    EXPECT_EQ(hero.Health, 80) << "the step springs no trap";
}

TEST(Specials, WhirlwindThrowsEachFoeToAFreeTileOfItsOwn) {
    Arena arena;
    Unit& hero = arena.hero({0, 0});
    const std::array foes{&arena.enemy({0, 1}), &arena.enemy({1, 0}), &arena.enemy({1, 1})};
    const std::set<Cell> free{{5, 7}, {5, 8}, {5, 9}};
    // Leaves exactly three free tiles for three foes, so two thrown onto one tile would make the
    // set below too small. The units are placed first, which keeps their own tiles out of the
    // blocking.
    for (const Cell cell : cellsWhere([&](Cell cell) { return arena.isFree(cell) && !free.contains(cell); }))
        arena.block(cell);
    arena.cast(hero, Whirlwind, {0, 1});
    EXPECT_EQ((std::set{foes[0]->cell, foes[1]->cell, foes[2]->cell}), free);
}

TEST(Specials, TrapsGoOnlyWithinRangeButArePaidForAnywhere) {
    Arena arena;
    Unit& hero = arena.hero({0, 0});
    const auto trapped = [&](Trap Ground::*kind) {
        return cellsWhere([&](Cell cell) { return (arena.ground(cell).*kind).laidBy(Team::Player); });
    };
    arena.cast(hero, HPTrap, {1, 1});
    EXPECT_TRUE(trapped(&Ground::HealthTrap).empty());
    EXPECT_EQ(hero.SpecialPoints, 3);
    arena.cast(hero, APTrap, {1, 1});
    EXPECT_EQ(trapped(&Ground::CPTrap), (std::vector<Cell>{{1, 1}}));
    arena.cast(hero, MultiTrap, {5, 9});
    // The aim at {5, 9} does not matter here: the traps lie on the tiles around the hero. The
    // comparison also relies on cellsWhere listing cells by their first coordinate, then their
    // second.
    EXPECT_EQ(trapped(&Ground::HealthTrap), (std::vector<Cell>{{0, 1}, {1, 0}, {1, 1}}));
    EXPECT_EQ(arena.ground({1, 1}).HealthTrap.amount, 15);
}

TEST(Specials, AQuakeAndAWaveToTheLeftOrUpStrikeTheFallenToo) {
    const struct {
        Special special;
        Cell aim;
        std::size_t numbers;
    } cases[] = {
        {Quake, {3, 2}, 1}, {Wave, {1, 2}, 1}, {Wave, {2, 1}, 1}, {Wave, {3, 2}, 0}, {Wave, {2, 3}, 0}};
    for (const auto& test : cases) {
        Arena arena;
        Unit& hero = arena.hero({2, 2});
        // A fallen unit waits at OffBoard, which a wave to the left or up takes in and one to the
        // right or down does not. It shows a number when struck but must not fall a second time.
        Unit& fallen = arena.enemy(OffBoard);
        fallen.Health = 0;
        fallen.CharacterActive = false;
        arena.cast(hero, test.special, test.aim);
        EXPECT_EQ(arena.cued<cue::Number>().size(), test.numbers);
        EXPECT_TRUE(arena.cued<cue::Fall>().empty());
    }
}

TEST(Specials, AWaveNeedsADirectionAndADrainPassesOnADebt) {
    Arena arena;
    Unit& hero = arena.hero({2, 2});
    Unit& foe = arena.enemy({4, 2});
    arena.cast(hero, Wave, foe.cell);
    arena.cast(hero, Wave, {1, 2});
    EXPECT_EQ(foe.Health, 100);

    // Stone Hand can push the foe's points below zero. The drain then works in reverse: the foe
    // comes up to 0 and the hero takes over what it owed.
    arena.cast(hero, StoneHand, foe.cell);
    arena.cast(hero, MegaDrain, foe.cell);
    EXPECT_EQ(foe.ChargePoints, 0);
    EXPECT_EQ(hero.ChargePoints, 3);
}

} // namespace
} // namespace kestrow::showdown
