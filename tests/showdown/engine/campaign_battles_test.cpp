/*
 * Plays each battle of the game twice from the map to its closing menu, once with a strong team
 * and once with a weak one. The battle table supplies both the test parameters and the expected
 * results, so a battle added there is covered without a change here. The losing run also watches
 * the board, round by round, for units that share a tile.
 */
#include "showdown/rules/battle_arrays.h"
#include "support/campaign.h"
#include "support/play_battle.h"

#include <gtest/gtest.h>

#include <set>

namespace kestrow::showdown {
namespace {

// The keys also become the names of the tests, which GoogleTest requires to be unique.
std::vector<int> battleKeys() {
    std::vector<int> keys;
    for (const BattleRecord& record : allBattles())
        if (record.key != FallbackBattle)
            keys.push_back(record.key);
    return keys;
}

class EveryBattle : public testing::TestWithParam<int> {
protected:
    static GameState world() {
        GameState state = openWorld();
        // Unlocks every character, so that no battle lacks the one it calls for.
        state.CharacterUnlockedArray.fill(1);
        return state;
    }
    static void enter(TestGame& game) {
        game.openMap();
        enterLevel(game, battleMarker(GetParam()));
    }
};

TEST_P(EveryBattle, CanBeWon) {
    TestGame game(withStrongTeam(world()), GetParam());
    enter(game);
    winBattle(game);

    const BattleRecord& record = *BattleArraySelection(GetParam());
    EXPECT_EQ(game.text("Line1Count"), std::to_string(record.enemies.size()));
    EXPECT_NE(game.text("RankingText"), "F Rank");
    // One win pays the battle's gold once for each enemy, those who join later included.
    EXPECT_EQ(game.stored().TotalGold, record.goldPerEnemy * static_cast<int>(record.enemies.size()));
}

TEST_P(EveryBattle, CanBeLostAndNoTwoUnitsShareATile) {
    GameState state = world();
    state.CharacterBattleArray.fill(battleRow(20, 10, 10));
    TestGame game(state, GetParam());
    enter(game);
    startBattle(game);

    // The guest of the fifth battle takes a long while to wear down.
    for (int round = 0; round < 200 && !game.showing("LevelOverMenu"); ++round) {
        // Without the button there is only dialogue to tap away in this round.
        if (game.showing("EndTurn"))
            endTurn(game);
        std::set<Cell> taken;
        for (const Fighter& fighter : fighters(game))
            ASSERT_TRUE(taken.insert(fighter.cell).second);
        tapThroughDialogue(game);
    }
    game.waitFor("LevelOverMenu.TryAgain");
    EXPECT_EQ(game.text("RankingText"), "F Rank");
}

INSTANTIATE_TEST_SUITE_P(Showdown, EveryBattle, testing::ValuesIn(battleKeys()),
                         testing::PrintToStringParamName());

} // namespace
} // namespace kestrow::showdown
