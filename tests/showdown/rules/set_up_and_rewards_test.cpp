/*
 * Builds battles from the table of records and checks how they start and what they pay. The setup
 * tests read units, tiles and costs from a new Battle, some after passing in a GameState with
 * upgrades. The reward tests put units out of action by hand, then let payBattle write gold,
 * diamonds and award counters into the GameState. Every test gets its Battle from battleOf.
 */
#include "common/dialogue_table.h"
#include "showdown/arena.h"
#include "showdown/dialogue/battle_dialogue.h"
#include "showdown/rules/rewards.h"
#include "showdown/rules/set_up.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <set>

namespace kestrow::showdown {
namespace {

// Takes the first heroes of a fixed team, so a team of two is heroes 0 and 5, in slots 0 and 1.
// The key must name a battle, and heroes may not exceed 5, the length of Team.
Battle battleOf(int key, std::size_t heroes, const GameState& state = {}) {
    constexpr std::array<std::size_t, 5> Team{0, 5, 2, 3, 4};
    return setUpBattle(*BattleArraySelection(key), std::span(Team).first(heroes), state);
}

TEST(SetUp, EveryUnitStartsOnAnOpenTileOfItsOwn) {
    int enemies = 0;
    for (const BattleRecord& record : allBattles()) {
        const Battle battle = battleOf(record.key, record.teamSize);
        std::set<Cell> taken;
        // A guest passes before its tile is looked at. For the others the order counts: ground is
        // asked only about a cell on the board, and insert fails if another unit holds the tile.
        for (const Unit& unit : battle.CharBattlearray)
            EXPECT_TRUE(unit.guest || (onBoard(unit.cell) && !battle.ground(unit.cell).blocked &&
                                       taken.insert(unit.cell).second))
                << record.key;
        enemies += battle.TeamDevilCount();
    }
    EXPECT_EQ(allBattles().size(), 33U);
    EXPECT_EQ(enemies, 173);
}

// The gang's drifters dress alike. Nell, the one who talks to Jesse, wears a mark of her own, and only where
// she talks.
TEST(SetUp, NellStandsOnEveryBoardWhereTheDrifterSpeaksAndNobodyStandsTwice) {
    for (const BattleRecord& record : allBattles()) {
        // A multiset keeps a person who stands twice, so its size then exceeds that of the set
        // built from it below.
        std::multiset<std::string_view> people;
        for (const Unit& unit : battleOf(record.key, record.teamSize).CharBattlearray)
            if (!unit.person.empty()) {
                EXPECT_EQ(unit.Name, "MIRApprentice3");
                people.insert(unit.person);
            }
        bool drifterSpeaks = false;
        if (record.key <= LastStoryBattle) {
            for (const DialogueRow& row : loadDialogueTable(testAssets(), tableNameOf(record.key)))
                drifterSpeaks = drifterSpeaks || row.speaker == "Drifter";
        }
        EXPECT_EQ(people.count("Nell"), drifterSpeaks ? 1U : 0U) << "battle " << record.key;
        EXPECT_EQ(people.size(), std::set(people.begin(), people.end()).size()) << "battle " << record.key;
    }
}

TEST(SetUp, UpgradesRaiseTheHeroesPointsAndLowerTheCostsOfAllFourSlots) {
    GameState state;
    state.Purchased.fill(true);
    state.purchased(Upgrade::Special4SPDecrease3) = false;
    state.CharacterLevelArray[5] = 7;
    Battle battle = battleOf(2, 2, state);

    const Unit& malcolm = battle.unit(1);
    EXPECT_EQ(std::tuple(malcolm.Name, malcolm.CharacterLevel, malcolm.ChargePoints, malcolm.SpecialPoints),
              std::tuple("Malcolm", 7, 6, 5));
    EXPECT_EQ(malcolm.specials[2], Special::StoneHand);
    EXPECT_EQ(battle.unit(FirstEnemySlot).ChargePoints, 4);
    const Costs& costs = battle.costs;
    EXPECT_EQ((std::array{costs.NormalMoveCPCost, costs.DashMoveCPCost, costs.TeleportMoveCPCost,
                          costs.NormalAttackCPCost, costs.TargetAttackCPCost, costs.AreaAttackCPCost}),
              (std::array{1, 4, 2, 1, 4, 2}));
    EXPECT_EQ(costs.SpecialCost, (std::array{0, 2, 1, 4}));
}

TEST(SetUp, TheGuestEntersOnTheFirstFreeTile) {
    Battle battle = battleOf(GuestBattle, 1);
    springAmbush(battle);
    EXPECT_EQ(battle.TeamDevilCount(), 9);
    // The hero now holds {0, 0}, so the guest has to pass over it and land on {0, 1}.
    battle.unit(0).cell = {0, 0};
    bringInGuest(battle);
    EXPECT_EQ(battle.unit(GuestSlot).cell, (Cell{0, 1}));
    EXPECT_EQ(battle.unit(GuestSlot).team, Team::Player);
}

TEST(Rewards, TheRankFollowsTheShareThatSurvives) {
    // The share is survivors over team size: 3/5 and 1/2 still earn B, while 2/5 earns C, so the
    // line between them lies above 0.4 and no higher than 0.5.
    const struct {
        int team, alive;
        Rank rank;
        int diamonds;
    } cases[] = {{5, 5, Rank::A, 3}, {5, 3, Rank::B, 2}, {2, 1, Rank::B, 2},
                 {5, 2, Rank::C, 1}, {5, 1, Rank::C, 1}, {3, 0, Rank::F, 0}};
    for (const auto& test : cases) {
        Battle battle = battleOf(104, test.team);
        // The fallen come from the end of the team: with 3 of 5 alive, slots 3 and 4 go out and
        // AlliesDefeated must read 2.
        for (int slot = test.alive; slot < test.team; ++slot)
            battle.unit(slot).CharacterActive = false;
        battle.unit(FirstEnemySlot).CharacterActive = false;
        GameState state;
        EXPECT_EQ(payBattle(state, *BattleArraySelection(104), battle).rank, test.rank);
        EXPECT_EQ(state.BattleNormalLevelDiamondArray[3], test.diamonds);
        EXPECT_EQ(state.TotalGold, 110);
        EXPECT_EQ(state.counter(Award::AlliesDefeated), test.team - test.alive);
        EXPECT_EQ(state.counter(Award::StoryMissionsBeaten), 0);
    }
}

TEST(Rewards, AReplayAndTheFallbackBattlePayNoDiamonds) {
    GameState state;
    for (const int key : {3, 3, FallbackBattle})
        EXPECT_EQ(payBattle(state, *BattleArraySelection(key), battleOf(key, 1)).diamonds, 3);
    // Three payments each reported 3 diamonds, but only the first win of battle 3 adds to the
    // total and the counters.
    EXPECT_EQ(state.TotalDiamonds, 3);
    for (const Award award : {Award::LevelsCompleted, Award::StoryMissionsBeaten, Award::FlawlessVictories,
                              Award::PerfectedLevels})
        EXPECT_EQ(state.counter(award), 1);
}

} // namespace
} // namespace kestrow::showdown
