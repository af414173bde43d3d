/*
 * Checks the rules of moving and attacking on a bare Arena, without screen or clock. A test places
 * units, blocks and traps, lets act() carry out one action, and then reads the units, the ground
 * and the cues that were left for the screen. A teleport is the exception, for it takes arrive()
 * as a second step to finish. Unless a test sets other values, units have 100 health and
 * MostPoints, which is 6.
 */
#include "showdown/arena.h"

#include <gmock/gmock.h>

namespace kestrow::showdown {
namespace {

using enum ActionKind;
using testing::UnorderedElementsAreArray;
using Cells = std::vector<Cell>;

TEST(Reach, AWalkGoesARingForEachPointUpToThree) {
    Arena arena;
    Unit& hero = arena.hero({0, 0});
    // From the corner the rings hold 2, 3 and 4 tiles, which makes 2, 5 and 9 in all. With 6
    // points it is still 9, because a walk never goes beyond the third ring.
    for (const auto& [points, tiles] : {std::pair{1, 2U}, {2, 5U}, {3, 9U}, {6, 9U}}) {
        hero.ChargePoints = points;
        EXPECT_EQ(arena.marks(hero, {NormalMove}).size(), tiles) << points;
    }
}

TEST(Reach, UnitsAndBlocksCloseTheTilesBehindThem) {
    // A unit right beside the hero closes the whole line behind it, just as a block does. Further
    // off a unit closes only its own tile, while a block also closes those behind it: on (4, 5) it
    // takes (5, 5) as well.
    const struct {
        bool block;
        Cell at;
        Cells closed;
    } cases[] = {
        {false, {3, 5}, {{3, 5}, {4, 5}, {5, 5}}},
        {true, {3, 5}, {{3, 5}, {4, 5}, {5, 5}}},
        {false, {4, 5}, {{4, 5}}},
        {true, {4, 5}, {{4, 5}, {5, 5}}},
        {false, {3, 6}, {{3, 6}}},
        {true, {3, 6}, {{3, 6}, {3, 7}, {4, 6}}},
    };
    for (const auto& [block, at, closed] : cases) {
        Arena arena;
        const Unit& hero = arena.hero({2, 5});
        // Starts as all the tiles in reach on the open board. Those still marked once the obstacle
        // stands are then erased, which leaves the ones it closed.
        Cells lost = arena.marks(hero, {NormalMove});
        if (block)
            arena.block(at);
        else
            arena.enemy(at);
        std::erase_if(lost, [&](Cell cell) { return isMarked(arena, hero, {NormalMove}, cell); });
        EXPECT_THAT(lost, UnorderedElementsAreArray(closed));
    }
}

TEST(Reach, OfTheOtherActions) {
    Arena arena;
    const Unit& hero = arena.hero({0, 4});
    arena.enemy({1, 4});
    arena.block({5, 1});
    // A dash goes at least three tiles in a straight line, and the enemy on (1, 4) does not stop
    // it.
    EXPECT_THAT(
        arena.marks(hero, {Dash}),
        UnorderedElementsAreArray(Cells{{3, 4}, {4, 4}, {5, 4}, {0, 7}, {0, 8}, {0, 9}, {0, 1}, {0, 0}}));
    // 42 tiles less the three that are taken by the hero, the enemy and the block.
    EXPECT_EQ(arena.marks(hero, {Teleport}).size(), 7 * 6 - 3U);
    // The rest of the row and column: 9 tiles one way and 5 the other.
    EXPECT_EQ(arena.marks(hero, {LineAttack}).size(), 14U);
    // At the edge of the board only five of the eight neighbours exist.
    EXPECT_EQ(arena.marks(hero, {AreaAttack}).size(), 5U);
    EXPECT_EQ(arena.marks(hero, {TargetAttack}), (Cells{{1, 4}}));
    EXPECT_EQ(arena.marks(hero, {Tonic}), (Cells{{0, 4}, {1, 4}}));
}

TEST(Moves, AWalkCostsItsRingAndTurnsAlongTheLongerWay) {
    // From (2, 5), the way to (0, 6) is two left and one down, so it costs 3 and the unit faces
    // left. With one step each way, as to (3, 4), up or down wins.
    const std::tuple<Cell, int, Facing> cases[] = {{{2, 7}, 2, Facing::Down},
                                                   {{3, 4}, 2, Facing::Up},
                                                   {{3, 7}, 3, Facing::Down},
                                                   {{0, 6}, 3, Facing::Left}};
    for (const auto& [to, cost, facing] : cases) {
        Arena arena;
        Unit& hero = arena.hero({2, 5});
        arena.act(hero, {NormalMove}, to);
        EXPECT_EQ(hero.cell, to);
        EXPECT_EQ(hero.ChargePoints, MostPoints - cost);
        EXPECT_EQ(hero.LookDirection, facing);
    }
}

TEST(Moves, ADashStrikesFriendAndFoeAndSpringsOnlyTheTrapsWhereItEnds) {
    Arena arena;
    Unit& hero = arena.hero({0, 2});
    const Unit& friendInTheWay = arena.hero({2, 2});
    Unit& foe = arena.enemy({3, 2});
    foe.OriginalDefenseRating = 20;
    // The first pair tells which team has laid the trap, with the enemy second. The number is its
    // strength.
    arena.ground({1, 2}).HealthTrap = {{false, true}, 30};
    arena.ground({4, 2}).HealthTrap = {{false, true}, 15};
    arena.ground({4, 2}).CPTrap = {{true, true}, 2};

    arena.act(hero, {Dash}, {4, 2});
    // The blow is ten times attack over defense: 400 / 10 takes 40 from the friend, and 400 / 20
    // takes 20 from the foe.
    EXPECT_EQ(friendInTheWay.Health, 60);
    EXPECT_EQ(foe.Health, 80);
    EXPECT_EQ(arena.cued<cue::Debris>().size(), 3U);
    EXPECT_EQ(hero.Health, 85);
    // 6 points less 5 for the dash and 2 for the trap.
    EXPECT_EQ(hero.ChargePoints, -1);
    EXPECT_FALSE(hero.spent) << "only exactly 0 points put a unit out of reach";
    EXPECT_TRUE(arena.ground({1, 2}).HealthTrap.laidBy(Team::Enemy));
    // Only the enemy's half of the trap is used up. The hero's own side keeps its share.
    EXPECT_EQ(arena.ground({4, 2}).CPTrap.laid, (std::array{true, false}));
}

TEST(Moves, ATeleportHoldsItsDestinationAndMeetsItsTrapOnArrival) {
    Arena arena;
    Unit& hero = arena.hero({0, 0});
    const Unit& other = arena.hero({3, 5});
    arena.ground({3, 2}).HealthTrap = {{false, true}, 15};

    arena.act(hero, {Teleport}, {3, 2});
    EXPECT_EQ(hero.cell, (Cell{0, 0}));
    EXPECT_EQ(hero.Health, 100);
    // The other unit stands three tiles away in a straight line, where all three moves would reach
    // if the tile were not held.
    for (const ActionKind move : {NormalMove, Dash, Teleport})
        EXPECT_FALSE(canAimAt(arena, other, {move}, {3, 2}));

    arrive(arena, hero);
    EXPECT_EQ(hero.cell, (Cell{3, 2}));
    EXPECT_EQ(hero.Health, 85);
}

TEST(Moves, AnEnemyPaysFlatIsTurnedBackByAUnitAndSpringsTheTrapsUnderItsComrades) {
    Arena arena;
    arena.hero({2, 2});
    Unit& mover = arena.enemy({2, 4});
    const Unit& bystander = arena.enemy({5, 9});
    // Laid by the hero's team under an enemy who does not move. It goes off when a comrade acts,
    // and 100 health becomes 75.
    arena.ground({5, 9}).HealthTrap = {{true, false}, 25};

    arena.act(mover, {NormalMove}, {2, 2});
    EXPECT_EQ(mover.cell, (Cell{2, 4}));
    // An enemy's walk costs 1 whatever the distance, even when a unit on the destination turns it
    // back.
    EXPECT_EQ(mover.ChargePoints, 5);
    EXPECT_EQ(bystander.Health, 75);
}

TEST(Attacks, DealWhatTheDamageModelSays) {
    // A line deals ten times attack over defense, divided by the distance: 400 / 16 / 2 is 12.5.
    // Blocks in between halve it once, however many there are, and a defense below 1 counts as 1.
    // Area and target go by other rules: a defense of 99 would leave a line about 2 at that
    // distance, yet area deals 17.5.
    const struct {
        const char* name;
        ActionKind kind;
        Cell foe;
        double attack, defense;
        Cells blocks;
        double damage, shown;
    } cases[] = {
        {"point blank", LineAttack, {1, 0}, 40, 10, {}, 40, 40},
        {"a fraction", LineAttack, {2, 0}, 40, 16, {}, 12.5, 13},
        {"two blocks halve once", LineAttack, {0, 4}, 40, 10, {{0, 1}, {0, 2}}, 5, 5},
        {"a block behind", LineAttack, {0, 4}, 40, 10, {{0, 5}}, 10, 10},
        {"no defense left", LineAttack, {1, 0}, 4, -3, {}, 40, 40},
        {"no attack left", LineAttack, {1, 0}, -4, 10, {}, 0, 0},
        {"area", AreaAttack, {1, 1}, 40, 99, {}, 17.5, 18},
        {"a feeble area", AreaAttack, {1, 1}, 2, 10, {}, 0, 0},
        {"target", TargetAttack, {5, 9}, 40, 99, {}, 25, 25},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Arena arena;
        Unit& hero = arena.hero({0, 0});
        Unit& foe = arena.enemy(test.foe);
        hero.OriginalAttackPower = test.attack;
        foe.OriginalDefenseRating = test.defense;
        foe.Health = 90;
        for (const Cell cell : test.blocks)
            arena.block(cell);
        arena.act(hero, {test.kind}, test.foe);
        EXPECT_EQ(foe.Health, 90 - test.damage);
        // The number on show is rounded, 12.5 to 13, while the health loses the exact amount.
        EXPECT_EQ(arena.cued<cue::Number>().at(0).amount, test.shown);
    }
}

TEST(Attacks, ThreeBlowsOfAThirdEachLeaveNoSliverOfHealth) {
    Arena arena;
    Unit& hero = arena.hero({0, 0});
    Unit& foe = arena.enemy({1, 0});
    // Each blow is 500 / 15, or 33.33 and so on, which a double cannot hold exactly. A remainder
    // left by rounding must not keep the foe standing.
    hero.OriginalAttackPower = 50;
    foe.OriginalDefenseRating = 15;
    for (int blow = 0; blow < 3; ++blow)
        arena.act(hero, {LineAttack}, foe.cell);
    EXPECT_FALSE(foe.CharacterActive);
}

TEST(Attacks, ALineStrikesEveryFoeOneWayAndNoFriend) {
    Arena arena;
    Unit& hero = arena.hero({2, 2});
    const Unit& ally = arena.hero({2, 3});
    const Unit& near = arena.enemy({2, 4});
    const Unit& far = arena.enemy({2, 6});
    const Unit& behind = arena.enemy({2, 1});
    arena.act(hero, {LineAttack}, {2, 9});
    // The near foe, two tiles off, loses 40 / 2 and the far one, four off, 40 / 4. Neither the
    // ally nor the near foe shields those behind.
    EXPECT_EQ((std::array{ally.Health, near.Health, far.Health, behind.Health}),
              (std::array{100.0, 80.0, 90.0, 100.0}));
    // One for each tile from (2, 3) to (2, 9), whether or not anyone stands there.
    EXPECT_EQ(arena.cued<cue::Debris>().size(), 7U);
    EXPECT_TRUE(hero.AttackedAlready);
}

TEST(Attacks, TheUpgradeThatAllowsASecondIsThePlayersAlone) {
    Arena arena;
    arena.multiAttack = true;
    Unit& hero = arena.hero({2, 2});
    Unit& foe = arena.enemy({2, 4});
    arena.act(hero, {LineAttack}, foe.cell);
    arena.act(foe, {LineAttack}, hero.cell);
    EXPECT_FALSE(hero.AttackedAlready);
    EXPECT_TRUE(foe.AttackedAlready);
}

TEST(Units, FallOnceAndHealNoHigherThanFull) {
    Arena arena;
    Unit& hero = arena.hero({2, 2});
    Unit& foe = arena.enemy({2, 3});
    foe.Health = 5;
    hero.Health = 90;
    arena.act(hero, {LineAttack}, foe.cell);
    // The second blow lands on the tile of a foe who has already fallen, and must neither cue
    // another fall nor count another defeat.
    arena.act(hero, {LineAttack}, foe.cell);
    arena.act(hero, {.kind = Tonic, .tonic = {TonicKind::Health, 0}}, hero.cell);
    EXPECT_EQ(arena.cued<cue::Fall>().size(), 1U);
    EXPECT_EQ(arena.EnemiesDefeated(), 1);
    EXPECT_FALSE(arena.isFree(foe.cell)) << "it holds its tile while it fades";
    EXPECT_EQ(hero.Health, 100);
}

} // namespace
} // namespace kestrow::showdown
