/*
 * Checks that each story battle's dialogue shows the right rows at the right time, and that faulty
 * tables are reported by row. A dialogue is begun with a key, which is a turn number, Victory or
 * Defeat, and then advanced tap by tap until no row is left. Both calls may return an event. The
 * tests compare what is shown with the table loaded separately, with the plan below, or with
 * expected events and their tap counts.
 */
#include "showdown/dialogue/battle_dialogue.h"
#include "showdown/dialogue/speakers.h"
#include "showdown/rules/battle_arrays.h"

#include "support/test_game.h"

#include <gmock/gmock.h>

#include <iostream>
#include <map>

namespace kestrow::showdown {
namespace {

using enum DialogueEvent;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int Victory = BattleDialogue::Victory;
constexpr int Defeat = BattleDialogue::Defeat;
// The keys stand in the order of the table's segments, so lines gathered key by key can be
// compared with the whole table.
constexpr std::array AllKeys{0, 1, 2, 3, 4, 5, 6, 7, Victory, Defeat};

BattleDialogue dialogueOf(int battle) {
    return {testAssets(), Console(std::cerr, false), battle};
}

DialogueTable tableOf(int battle) {
    return loadDialogueTable(testAssets(), tableNameOf(battle));
}

// An event, with its turn key and the number of taps that led to it.
using Cue = std::tuple<int, int, DialogueEvent>;

struct Transcript {
    std::vector<std::string> lines;
    std::vector<Cue> cues;
};

// Plays all keys on a single dialogue, so each begin must start cleanly after the key before it.
// An event from begin counts as zero taps.
Transcript tapThroughEveryKey(int battle) {
    BattleDialogue dialogue = dialogueOf(battle);
    Transcript heard;
    for (const int key : AllKeys) {
        DialogueEvent event = dialogue.begin(key);
        for (int taps = 0;; ++taps) {
            // Recorded before the check for a row, because the tap that closes a segment can bring
            // an event and leave no row behind.
            if (event != None)
                heard.cues.emplace_back(key, taps, event);
            if (!dialogue.row())
                break;
            heard.lines.push_back(dialogue.row()->line);
            // Read before advance, which moves on to another row or closes the dialogue.
            const bool last = dialogue.onLastRow();
            event = dialogue.advance();
            EXPECT_EQ(dialogue.running(), !last);
        }
    }
    return heard;
}

// The rows that each key shows, first and last, as the story's plan has them. Every other key is silent.
struct Segment {
    // Both ends are included: {1, 9, 10} shows two rows.
    int key;
    std::size_t first, last;
};

// clang-format off
const std::map<int, std::vector<Segment>> Plans{
    {1, {{0, 0, 8}, {1, 9, 10}, {2, 11, 13}, {3, 14, 16}, {4, 17, 20}, {Victory, 21, 39}, {Defeat, 40, 40}}},
    {2, {{0, 0, 8}, {1, 9, 10}, {2, 11, 13}, {3, 14, 16}, {4, 17, 18}, {Victory, 19, 23}, {Defeat, 24, 24}}},
    {3, {{0, 0, 6}, {1, 7, 8}, {2, 9, 10}, {3, 11, 14}, {4, 15, 17}, {5, 18, 21}, {6, 22, 26}, {Victory, 27, 33}, {Defeat, 34, 34}}},
    {4, {{0, 0, 8}, {1, 9, 11}, {2, 12, 15}, {3, 16, 23}, {4, 24, 27}, {Victory, 28, 36}, {Defeat, 37, 37}}},
    {5, {{0, 0, 27}, {1, 28, 30}, {2, 31, 33}, {3, 34, 35}, {Victory, 36, 67}, {Defeat, 68, 68}}},
    {6, {{0, 0, 4}, {1, 5, 6}, {2, 7, 8}, {3, 9, 11}, {Victory, 12, 14}, {Defeat, 15, 15}}},
    {7, {{0, 0, 6}, {1, 7, 8}, {2, 9, 10}, {3, 11, 15}, {4, 16, 20}, {Victory, 21, 24}, {Defeat, 25, 25}}},
    {8, {{0, 0, 5}, {1, 6, 7}, {2, 8, 9}, {3, 10, 15}, {Victory, 16, 20}, {Defeat, 21, 21}}},
    {9, {{0, 0, 3}, {1, 4, 7}, {2, 8, 10}, {3, 11, 12}, {Victory, 13, 15}, {Defeat, 16, 16}}},
    {10, {{0, 0, 45}, {1, 46, 48}, {2, 49, 50}, {3, 51, 52}, {Victory, 53, 65}, {Defeat, 66, 66}}},
    {11, {{0, 0, 8}, {1, 9, 11}, {2, 12, 18}, {3, 19, 20}, {Victory, 21, 24}, {Defeat, 25, 25}}},
    {12, {{0, 0, 9}, {Victory, 10, 13}, {Defeat, 14, 14}}},
    {13, {{0, 0, 19}, {1, 20, 23}, {2, 24, 26}, {3, 27, 29}, {Victory, 30, 46}, {Defeat, 47, 47}}},
    {14, {{0, 0, 2}, {Victory, 3, 16}}},
    {15, {{0, 0, 28}, {1, 29, 31}, {2, 32, 35}, {3, 36, 37}, {4, 38, 43}, {Victory, 44, 49}, {Defeat, 50, 50}}},
    {16, {{0, 0, 5}, {1, 6, 7}, {2, 8, 9}, {3, 10, 12}, {4, 13, 14}, {Victory, 15, 16}, {Defeat, 17, 17}}},
    {17, {{0, 0, 14}, {1, 15, 17}, {2, 18, 19}, {3, 20, 23}, {4, 24, 26}, {Victory, 27, 41}, {Defeat, 42, 42}}},
    {18, {{0, 0, 31}, {Victory, 32, 41}, {Defeat, 42, 42}}},
    {19, {{0, 0, 16}, {1, 17, 18}, {2, 19, 20}, {3, 21, 24}, {4, 25, 28}, {Victory, 29, 30}, {Defeat, 31, 31}}},
    {20, {{0, 0, 8}, {1, 9, 10}, {2, 11, 13}, {3, 14, 18}, {Victory, 19, 69}, {Defeat, 70, 70}}},
};
// clang-format on

std::string nameOf(int key) {
    // Victory and Defeat are plain numbers too, so they must be caught before the turn names are
    // built.
    if (key == Victory)
        return "victory";
    if (key == Defeat)
        return "defeat";
    return key == 0 ? "opening" : "turn " + std::to_string(key);
}

// Checks the plan against both the table's segment names and the rows actually shown. A key
// missing from a plan leaves expected empty, so the dialogue must show nothing for it.
TEST(BattleDialogue, EachKeyShowsJustItsOwnRowsOfThePlan) {
    for (const auto& [battle, segments] : Plans) {
        const DialogueTable table = tableOf(battle);
        BattleDialogue dialogue = dialogueOf(battle);
        for (const int key : AllKeys) {
            std::vector<std::string> expected;
            if (const auto planned = std::ranges::find(segments, key, &Segment::key);
                planned != segments.end())
                for (std::size_t row = planned->first; row <= planned->last; ++row) {
                    expected.push_back(table.at(row).speaker + ": " + table.at(row).line);
                    EXPECT_EQ(table.at(row).when, nameOf(key)) << "battle " << battle << ", row " << row;
                }

            std::vector<std::string> shown;
            // Events are dropped here; EventsComeWithTheirSteps covers them.
            std::ignore = dialogue.begin(key);
            for (; dialogue.row(); std::ignore = dialogue.advance())
                shown.push_back(dialogue.row()->speaker + ": " + dialogue.row()->line);
            EXPECT_EQ(shown, expected) << "battle " << battle << ", key " << key;
        }
    }
}

// Rows are counted from 0, and segments must run from the opening through rising turns to victory
// and then defeat. A name must match exactly: a capital letter, a number in words, an empty name
// or "turn 0" is refused.
TEST(BattleDialogue, ATableWithItsSegmentsOutOfPlaceFailsByRow) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> tables{
        {{"opening", "turn 2", "turn 1"}, "row 2: turn 1 comes after the rows of turn 2"},
        {{"opening", "victory", "opening"}, "row 2: opening comes after the rows of victory"},
        {{"opening", "defeat", "victory"}, "row 2: victory comes after the rows of defeat"},
        {{"opening", "turn 1", "victory", "turn 1"}, "row 3: turn 1 comes after the rows of victory"},
        {{"opening", "turn 0"}, "row 1: \"turn 0\" names no segment"},
        {{"opening", "turn two"}, "row 1: \"turn two\" names no segment"},
        {{"Opening"}, "row 0: \"Opening\" names no segment"},
        {{"opening", ""}, "row 1: \"\" names no segment"},
    };
    for (const auto& [segments, fault] : tables) {
        DialogueTable table;
        for (const std::string& segment : segments)
            table.push_back({"Jesse", "Well done.", segment});
        try {
            std::ignore = segmentsOf(table, "battle21");
            // Reached only if segmentsOf did not throw.
            ADD_FAILURE() << "no fault found in " << testing::PrintToString(segments);
        } catch (const std::runtime_error& error) {
            // One side is a std::string, so this compares the text and not the pointers.
            EXPECT_EQ(error.what(), "battle21, " + fault);
        }
    }
}

TEST(BattleDialogue, ASpeakerWhomNoPortraitKnowsFailsByRow) {
    // Every story battle's own table must pass before the made-up ones are tried.
    for (int battle = 1; battle <= LastStoryBattle; ++battle)
        EXPECT_NO_THROW(checkSpeakers(tableOf(battle), tableNameOf(battle)));

    // The strangers have not yet given a name; every other speaker has a face.
    const DialogueTable voices{{"????", "Halt."}, {"???", "Who goes there?"}, {"Drifter", "Only me."}};
    EXPECT_NO_THROW(checkSpeakers(voices, "battle21"));
    // Names are matched whole, so a missing letter, a small initial, a trailing space or one
    // question mark too many is enough to fail.
    for (const std::string slip : {"Drifer", "drifter", "Drifter ", "?????", ""}) {
        // Each slip goes into a fresh copy after the three good rows, which makes it row 3.
        DialogueTable table = voices;
        table.push_back({slip, "Only me."});
        try {
            checkSpeakers(table, "battle21");
            ADD_FAILURE() << "no fault found in \"" << slip << '"';
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), "battle21, row 3: no portrait knows the speaker \"" + slip + '"');
        }
    }
}

// Unlike the plan test, this one also finds a row that no key reaches, since the lines of all keys
// together must equal the full table.
TEST(BattleDialogue, EveryPlanShowsEachRowOfItsTableOnceAndInOrder) {
    for (int battle = 1; battle <= LastStoryBattle; ++battle) {
        std::vector<std::string> lines;
        for (const DialogueRow& row : tableOf(battle))
            lines.push_back(row.line);
        EXPECT_EQ(tapThroughEveryKey(battle).lines, lines) << "battle " << battle;
    }
}

TEST(BattleDialogue, EventsComeWithTheirSteps) {
    // The opening has rows 0 to 8, so its ninth tap closes it and brings the tutorial step. Turn 4
    // has rows but no event, and therefore no entry.
    EXPECT_THAT(tapThroughEveryKey(1).cues,
                ElementsAre(Cue{0, 9, TutorialStep}, Cue{1, 2, TutorialStep}, Cue{2, 3, TutorialStep},
                            Cue{3, 3, TutorialStep}, Cue{Victory, 19, FightEnd}, Cue{Defeat, 1, FightEnd}));
    // The ambush comes on tap 27 of 28, while the opening's last row is still to be read. The
    // guest enters from begin itself, before any tap.
    EXPECT_THAT(tapThroughEveryKey(5).cues,
                ElementsAre(Cue{0, 27, Ambush}, Cue{1, 0, GuestEnters}, Cue{Victory, 32, FightEnd},
                            Cue{Defeat, 1, FightEnd}));
    // Battle 14 is lost without a word, and so without a tap.
    EXPECT_THAT(tapThroughEveryKey(14).cues,
                ElementsAre(Cue{Victory, 14, FightEnd}, Cue{Defeat, 0, FightEnd}));
}

// Turn 1 is left on its first row when Victory begins. Its remaining rows must be dropped, and
// FightEnd must wait for the tap that closes the victory rows, so begin returns None.
TEST(BattleDialogue, AnEndMetAsATurnBeginsIsToldFromItsFirstRow) {
    BattleDialogue dialogue = dialogueOf(5);
    ASSERT_EQ(dialogue.begin(1), GuestEnters);
    EXPECT_EQ(dialogue.begin(Victory), None);
    EXPECT_EQ(dialogue.row()->line, tableOf(5).at(36).line);
}

// Defeat has a single row in battle 2, so the first tap closes it and ends the fight. A second tap
// finds no row and must return None, or the end would be handled twice.
TEST(BattleDialogue, ATapAfterTheCloseDoesNotEndTheFightAgain) {
    BattleDialogue dialogue = dialogueOf(2);
    ASSERT_EQ(dialogue.begin(Defeat), None);
    ASSERT_EQ(dialogue.advance(), FightEnd);
    EXPECT_EQ(dialogue.advance(), None);
}

// Even Victory and Defeat bring no event here, whereas battle 14 reports FightEnd for a defeat
// without rows.
TEST(BattleDialogue, SideBattlesAreSilent) {
    const Transcript heard = tapThroughEveryKey(101);
    EXPECT_THAT(heard.lines, IsEmpty());
    EXPECT_THAT(heard.cues, IsEmpty());
}

} // namespace
} // namespace kestrow::showdown
