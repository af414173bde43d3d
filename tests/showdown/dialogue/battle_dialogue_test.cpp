#include "showdown/dialogue/battle_dialogue.h"

#include "support/test_game.h"

#include <gmock/gmock.h>

#include <iostream>

namespace kestrow::showdown {
namespace {

using enum DialogueEvent;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int Victory = BattleDialogue::Victory;
constexpr int Defeat = BattleDialogue::Defeat;
constexpr std::array AllKeys{0, 1, 2, 3, 4, 5, 6, 7, Victory, Defeat};

BattleDialogue dialogueOf(int battle) {
    return {testAssets(), Console(std::cerr, false), battle};
}

DialogueTable tableOf(int battle) {
    return loadDialogueTable(testAssets(), (battle < 10 ? "battle0" : "battle") + std::to_string(battle));
}

// An event, with its turn key and the number of taps that led to it.
using Cue = std::tuple<int, int, DialogueEvent>;

struct Transcript {
    std::vector<std::string> lines;
    std::vector<Cue> cues;
};

Transcript tapThroughEveryKey(int battle) {
    BattleDialogue dialogue = dialogueOf(battle);
    Transcript heard;
    for (const int key : AllKeys) {
        DialogueEvent event = dialogue.begin(key);
        for (int taps = 0;; ++taps) {
            if (event != None)
                heard.cues.emplace_back(key, taps, event);
            if (!dialogue.row())
                break;
            heard.lines.push_back(dialogue.row()->line);
            const bool last = dialogue.onLastRow();
            event = dialogue.advance();
            EXPECT_EQ(dialogue.running(), !last);
        }
    }
    return heard;
}

TEST(BattleDialogue, EveryPlanShowsEachRowOfItsTableOnceAndInOrder) {
    for (int battle = 1; battle <= 20; ++battle) {
        std::vector<std::string> lines;
        for (const DialogueRow& row : tableOf(battle))
            lines.push_back(row.line);
        EXPECT_EQ(tapThroughEveryKey(battle).lines, lines) << "battle " << battle;
    }
}

TEST(BattleDialogue, EventsComeWithTheirSteps) {
    EXPECT_THAT(tapThroughEveryKey(1).cues,
                ElementsAre(Cue{0, 9, TutorialStep}, Cue{1, 2, TutorialStep}, Cue{2, 3, TutorialStep},
                            Cue{3, 3, TutorialStep}, Cue{Victory, 19, FightEnd}, Cue{Defeat, 1, FightEnd}));
    EXPECT_THAT(tapThroughEveryKey(5).cues,
                ElementsAre(Cue{0, 27, Ambush}, Cue{1, 0, GuestEnters}, Cue{Victory, 32, FightEnd},
                            Cue{Defeat, 1, FightEnd}));
    // Battle 14 is lost without a word, and so without a tap.
    EXPECT_THAT(tapThroughEveryKey(14).cues,
                ElementsAre(Cue{Victory, 14, FightEnd}, Cue{Defeat, 0, FightEnd}));
}

TEST(BattleDialogue, AnEndMetAsATurnBeginsIsToldFromItsFirstRow) {
    BattleDialogue dialogue = dialogueOf(5);
    ASSERT_EQ(dialogue.begin(1), GuestEnters);
    EXPECT_EQ(dialogue.begin(Victory), None);
    EXPECT_EQ(dialogue.row()->line, tableOf(5).at(36).line);
}

TEST(BattleDialogue, ATapAfterTheCloseDoesNotEndTheFightAgain) {
    BattleDialogue dialogue = dialogueOf(2);
    ASSERT_EQ(dialogue.begin(Defeat), None);
    ASSERT_EQ(dialogue.advance(), FightEnd);
    EXPECT_EQ(dialogue.advance(), None);
}

TEST(BattleDialogue, SideBattlesAreSilent) {
    const Transcript heard = tapThroughEveryKey(101);
    EXPECT_THAT(heard.lines, IsEmpty());
    EXPECT_THAT(heard.cues, IsEmpty());
}

} // namespace
} // namespace kestrow::showdown
