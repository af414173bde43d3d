/*
 * Checks how an enemy's turn is decided and played, from path search through weighing and drawing
 * a choice to the timed phase. The early tests put units on a fresh Arena and call one stage
 * directly, so each expected value depends on that stage alone. The Phase fixture is itself the
 * battle: begin starts the enemies' turn, the clock is advanced frame by frame, and TurnOver falls
 * when the turn is done. TurnCount then tells a completed turn from one broken off.
 */
#include "showdown/ai/battle_game_ai.h"
#include "showdown/ai/enemy_phase.h"
#include "showdown/arena.h"

#include <gtest/gtest.h>

#include <iostream>

namespace kestrow::showdown {
namespace {

using Cells = std::vector<Cell>;

// A path stops beside the target and leaves the target's own cell out, so a walker already
// adjacent gets an empty one. In the third case the walker tries {0, 4}, returns through {1, 4}
// and goes round by row 3, and all five steps stay in the path. The last case keeps its dead end
// too, although it is unsolved.
TEST(PathFinding, HeadsGreedilyForTheTargetAndKeepsItsDetours) {
    const struct {
        Cell from, to;
        Cells blocks, path;
        bool solved = true;
    } cases[] = {
        {{1, 4}, {2, 4}, {}, {}},
        {{1, 4}, {2, 5}, {}, {{1, 5}}},
        {{1, 4}, {3, 4}, {{2, 4}}, {{0, 4}, {1, 4}, {1, 3}, {2, 3}, {3, 3}}},
        {{0, 0}, {5, 9}, {{1, 0}, {0, 1}}, {}, false},
        {{0, 0}, {5, 9}, {{1, 0}, {1, 1}, {0, 2}}, {{0, 1}, {0, 0}}, false},
    };
    for (const auto& test : cases) {
        Arena arena;
        const Unit& target = arena.hero(test.to);
        const Unit& walker = arena.enemy(test.from);
        for (const Cell cell : test.blocks)
            arena.block(cell);
        PathFinding search(arena, walker, target);
        // Steps go on after the search has ended, so a finished search must keep its result.
        for (int step = 0; step < 121; ++step)
            search.step();
        EXPECT_TRUE(search.finished());
        EXPECT_EQ(search.solved(), test.solved);
        EXPECT_EQ(search.PathArray(), test.path);
    }
}

// Weights left out of the braces are zero. From {2, 2} with the target at {2, 5}, a dash aims for
// {2, 9}: a comrade at {2, 7} or a hero at {2, 9} brings its weight to 0, while a comrade behind
// at {2, 0} leaves it at 50.
TEST(EnemyChoice, WeighsMovesAndAttacksByDistanceAndPoints) {
    const struct {
        const char* name;
        Cells heroes, comrades;
        int points;
        Weights weights; // Wait, step, line, dash, area.
    } cases[] = {
        {"one point, three tiles off", {{2, 5}}, {}, 1, {25, 30}},
        {"two points, beside", {{2, 3}}, {}, 2, {15, 0, 50}},
        {"diagonal", {{3, 3}}, {}, 5, {1, 5, 0, 0, 5}},
        {"far in line", {{2, 7}}, {}, 5, {1, 40, 30, 60}},
        {"just far, off line", {{5, 6}}, {}, 5, {1, 15}},
        {"target on an edge", {{0, 2}}, {}, 5, {1, 0, 50}},
        {"a comrade beyond the target", {{2, 5}}, {{2, 7}}, 5, {1, 30, 40}},
        {"a comrade behind", {{2, 5}}, {{2, 0}}, 5, {1, 30, 40, 50}},
        {"the dash tile taken", {{2, 5}, {2, 9}}, {}, 5, {1, 30, 40}},
        {"surrounded", {{1, 1}, {3, 3}, {3, 2}}, {}, 3, {1, 0, 50, 0, 25}},
    };
    for (const auto& test : cases) {
        Arena arena;
        for (const Cell cell : test.heroes)
            arena.hero(cell);
        Unit& enemy = arena.enemy({2, 2});
        for (const Cell cell : test.comrades)
            arena.enemy(cell);
        enemy.ChargePoints = test.points;
        // Units start with full special points, and the expected weights leave all four specials
        // at zero.
        enemy.SpecialPoints = 0;
        EXPECT_EQ(weighChoices(arena, enemy, *targetOf(arena, enemy), arena.random), test.weights)
            << test.name;
    }
}

TEST(EnemyChoice, WeighsAndAimsItsSpecials) {
    using enum Special;
    const struct {
        Specials specials;
        Cells heroes;
        std::array<int, 4> weights;
        Facing facing;
    } cases[] = {
        {{Heal, DefCurse, StoneHand, Whirlwind}, {{2, 1}, {3, 3}}, {45, 25, 65, 35}, Facing::Up},
        {{AtkBlow, AtkAura, Push, Smasher}, {{1, 1}}, {0, 15, 0, 0}, Facing::Down},
        {{DefBoost, DefAura, Fade, Wave}, {{0, 9}}, {45, 15, 0, 75}, Facing::Left},
        {{HPTrap, APTrap, Chop, Quake}, {{5, 2}}, {45, 55, 0, 75}, Facing::Right},
    };
    for (const auto& test : cases) {
        Arena arena;
        for (const Cell cell : test.heroes)
            arena.hero(cell);
        Unit& enemy = arena.enemy({2, 2});
        enemy.specials = test.specials;
        enemy.Health = 75;
        const Weights all = weighChoices(arena, enemy, *targetOf(arena, enemy), arena.random);
        // The specials' weights follow the five plain choices, one for each slot.
        EXPECT_EQ((std::array{all[5], all[6], all[7], all[8]}), test.weights);
        // Weighing also turns the enemy, so its facing is checked only after weighChoices has run.
        EXPECT_EQ(enemy.LookDirection, test.facing);
    }
}

// Eight comrades can surround an enemy, and as many of the player's units as there are slots for them.
TEST(EnemyChoice, ASpecialWeighedByACountHasAWeightForEveryCount) {
    for (int index = 0; index < SpecialKinds; ++index) {
        const SpecialRule& rule = ruleOf(static_cast<Special>(index));
        SCOPED_TRACE(rule.name);
        const bool counted = rule.enemy.when == Weighing::ByComrades || rule.enemy.when == Weighing::ByFoes;
        EXPECT_EQ(rule.enemy.byCount.empty(), !counted);
        if (rule.enemy.when == Weighing::ByComrades) {
            // Counts run from 0 to 8, which takes nine entries.
            EXPECT_EQ(rule.enemy.byCount.size(), 9U);
        } else if (rule.enemy.when == Weighing::ByFoes) {
            EXPECT_EQ(rule.enemy.byCount.size(), std::size_t{FirstEnemySlot + 1});
        }
    }
}

TEST(EnemyChoice, DrawsInProportionAndNeverAChoiceThatWeighsNothing) {
    Random random(3);
    std::array<int, 4> drawn{};
    // The weights add up to 40, so index 0 should come up in 10 of 40 draws, or 1000 of 4000. The
    // fixed seed makes the tally repeatable.
    for (int draw = 0; draw < 4000; ++draw)
        ++drawn.at(randomIndexByWeights(std::array{10, 0, 30, 0}, random));
    EXPECT_NEAR(drawn[0], 1000, 100);
    // If these two account for every draw, the indexes of weight zero never came up.
    EXPECT_EQ(drawn[0] + drawn[2], 4000);
}

TEST(EnemyChoice, ComesToNothingWithoutAStepLeftOrTheFullSpecialPoints) {
    Arena arena;
    const Unit& hero = arena.hero({2, 5});
    Unit& enemy = arena.enemy({2, 2});
    enemy.SpecialPoints = 2;
    EXPECT_FALSE(orderFor(Choice::PathStep, enemy, hero, std::nullopt));
    EXPECT_FALSE(orderFor(Choice::Special1, enemy, hero, std::nullopt));
    EXPECT_EQ(orderFor(Choice::Dash, enemy, hero, std::nullopt)->aim, (Cell{2, 9}));
}

struct Phase : Arena, testing::Test {
    // In ticks of half a second; the searches between them take a frame or so.
    int run() {
        phase.begin();
        int frames = 0;
        // The limit of 3600 frames, or 120 ticks, keeps a phase that never ends from hanging the
        // test.
        for (; TurnOver && frames < 3600; ++frames)
            clock.advance();
        // Whole division drops the odd frames that the searches add.
        return frames / 30;
    }

    Clock clock;
    // Declared after clock, and built after the Arena base that supplies random, because it is
    // given both.
    EnemyPhase phase{*this, clock, random, Console(std::cerr, false)};
};

TEST_F(Phase, TheFallenTakeNoTickTheSpentTwoAndTheIdleNine) {
    hero({5, 9});
    enemy({3, 3}).CharacterActive = false;
    Unit& spent = enemy({4, 4});
    spent.ChargePoints = -3;
    // Walled in and without special points, this enemy can neither walk nor use a special, so it
    // idles for nine ticks.
    enemy({0, 0}).SpecialPoints = 0;
    block({0, 1});
    block({1, 0});

    EXPECT_EQ(run(), 2 + 9);
    EXPECT_EQ(TurnCount, 1);
    EXPECT_EQ(spent.ChargePoints, 0);
}

TEST_F(Phase, EndsAtOnceWithNobodyOnTheBoardToGoFor) {
    hero(OffBoard);
    enemy({0, 0});
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(TurnCount, 1);
}

TEST_F(Phase, BreaksOffWithoutARefreshWhenTheLastHeroFalls) {
    Unit& last = hero({2, 3});
    enemy({2, 2});
    phase.begin();
    // The hero falls after begin, so replan meets the loss in the middle of the phase. TurnCount
    // stays at 0, where a completed phase would make it 1.
    last.Health = 0;
    settle();
    phase.replan();
    EXPECT_FALSE(TurnOver);
    EXPECT_EQ(TurnCount, 0);
    EXPECT_EQ(clock.runningTimers(), 0U);
}

} // namespace
} // namespace kestrow::showdown
