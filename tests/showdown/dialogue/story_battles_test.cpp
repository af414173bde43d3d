/*
 * Plays the story battles through the real screens and checks the dialogue that appears against
 * each battle's table. start() hooks a listener to the root of the stage, passTurn() taps the rows
 * away, and a press made while the box is up adds a line to heard, which the tests then compare
 * with table. The last test plays nothing: it lays each row out in the box's own fields and
 * measures the result.
 */
#include "common/dialogue_table.h"
#include "platform/sdl/typesetter.h"
#include "showdown/dialogue/battle_dialogue.h"
#include "showdown/rules/battle_arrays.h"
#include "support/campaign.h"
#include "support/play_battle.h"

#include <gtest/gtest.h>

namespace kestrow {
namespace {

// The table of this battle has no row for a defeat. The others keep theirs as the last row, so the
// tests must treat 14 apart.
constexpr int SilentDefeat = 14;
constexpr int MostTalkingTurns = 6;

std::string spoken(const std::string& speaker, const std::string& line) {
    return speaker + ": " + line;
}

// Plays a story battle, and notes each row that is on view when the finger comes down.
class StoryBattle : public testing::TestWithParam<int> {
protected:
    void start(const GameState& save) {
        game.emplace(save);
        listener = (*game)->context().stage.root().pressed.connect([this] {
            // A row that is pressed twice is noted twice, so a box that fails to move on also
            // breaks the comparison with the table.
            if (const Node* box = (*game)->find("DialogueBoxGeneral"))
                heard.push_back(spoken((*box)["NameBox.Text"].text(), (*box)["Dialogue.Text"].text()));
        });
        game->openMap();
        enterLevel(*game, battleMarker(battle));
        startBattle(*game, 1);
    }

    void passTurn() {
        tapThroughDialogue(*game);
        if (game->showing("EndTurn"))
            endTurn(*game);
    }

    // The order of these two matters, because table's initialiser reads battle.
    const int battle = GetParam();
    const DialogueTable table = loadDialogueTable(testAssets(), showdown::tableNameOf(battle));
    std::optional<TestGame> game;
    Connection listener;
    std::vector<std::string> heard;
};

INSTANTIATE_TEST_SUITE_P(Showdown, StoryBattle, testing::Range(1, showdown::LastStoryBattle + 1),
                         testing::PrintToStringParamName());

TEST_P(StoryBattle, ALongFightWonShowsEveryRowButTheDefeatInOrder) {
    start(withStrongTeam(openWorld()));
    // Six turns pass before the win, so that rows tied to a later turn are heard as well.
    for (int turn = 0; turn < MostTalkingTurns; ++turn)
        passTurn();
    winBattle(*game);

    std::vector<std::string> expected;
    for (const DialogueRow& row : table)
        expected.push_back(spoken(row.speaker, row.line));
    if (battle != SilentDefeat)
        expected.pop_back();
    EXPECT_EQ(heard, expected);
}

TEST_P(StoryBattle, ADefeatGivesTheLastWordToTheWinner) {
    GameState save = openWorld();
    save.CharacterBattleArray.fill(battleRow(1, 1, 1));
    start(save);
    // The bound ends the loop if the battle is never lost, and the ASSERT below then reports it.
    for (int turn = 0; turn < 200 && !game->showing("LevelOverMenu"); ++turn)
        passTurn();

    ASSERT_TRUE(game->showing("LevelOverMenu"));
    // Without a row of its own, the defeat leaves the opening's third and last as the last heard.
    const DialogueRow& last = battle == SilentDefeat ? table.at(2) : table.back();
    EXPECT_EQ(heard.back(), spoken(last.speaker, last.line));
}

TEST_P(StoryBattle, HasNoRowThatMustBeSetSmallerToFit) {
    const NodePtr box = testAssets().make("DialogueBoxGeneral");
    sdl::Typesetter typesetter(testAssets());
    const auto expectFits = [&](const Node& field, const std::string& words) {
        const TextStyle& style = std::get<Text>(field.content).style;
        // The layout returns the size it settled on. Anything other than the style's own size
        // means that the words did not fit.
        EXPECT_EQ(typesetter.layOut({words, style}, field.area).size, style.size) << words;
    };
    for (const DialogueRow& row : table) {
        expectFits((*box)["NameBox.Text"], row.speaker);
        expectFits((*box)["Dialogue.Text"], row.line);
    }
}

} // namespace
} // namespace kestrow
