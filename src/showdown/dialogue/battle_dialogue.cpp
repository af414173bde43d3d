/*
 * Cuts a story battle's table into segments and steps through them row by row. The constructor
 * loads and checks the table, begin() finds a segment by its turn key and sets `first`, `current`
 * and `end`, and advance() moves `current` on. Both answer with event(), which reads the position
 * just reached and so must run after the move. For a battle without a plan the table stays empty
 * and begin() finds nothing.
 */
#include "showdown/dialogue/battle_dialogue.h"

#include "showdown/dialogue/speakers.h"
#include "showdown/rules/battle_arrays.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>

namespace kestrow::showdown {
namespace {

constexpr int LastTutorialTurn = 3;
constexpr int AmbushBattle = 5;
constexpr int GuestTurn = 1;
constexpr int TracedBattle = 7;

bool hasPlan(int battle) {
    return battle >= 1 && battle <= LastStoryBattle;
}

// The turn key of a segment's name in the table's first column: "opening", "turn 1", "turn 2" ..., "victory"
// or "defeat".
std::optional<int> keyOf(const std::string& segment) {
    if (segment == "opening")
        return BattleDialogue::Opening;
    if (segment == "victory")
        return BattleDialogue::Victory;
    if (segment == "defeat")
        return BattleDialogue::Defeat;
    constexpr std::string_view Turn = "turn ";
    if (!segment.starts_with(Turn) || segment.size() == Turn.size())
        return std::nullopt;
    int turn = 0;
    for (const char digit : segment.substr(Turn.size())) {
        // Tested before the digit goes in, the limit lets 99 grow to 999 but no further, which
        // keeps turns well below the keys of victory and defeat.
        if (digit < '0' || digit > '9' || turn > 99)
            return std::nullopt;
        turn = 10 * turn + (digit - '0');
    }
    return turn > 0 ? std::optional(turn) : std::nullopt;
}

// Where a segment must stand: the opening first, the turns in the order they come, the defeat last.
int placeOf(int key) {
    constexpr int Last = std::numeric_limits<int>::max();
    // The keys themselves cannot give the order, as Defeat is 888888 and Victory 999999 but the
    // defeat stands last.
    if (key == BattleDialogue::Victory)
        return Last - 1;
    return key == BattleDialogue::Defeat ? Last : key;
}

} // namespace

std::string tableNameOf(int battle) {
    return (battle < 10 ? "battle0" : "battle") + std::to_string(battle);
}

std::vector<DialogueSegment> segmentsOf(const DialogueTable& table, const std::string& name) {
    std::vector<DialogueSegment> segments;
    for (std::size_t row = 0; row < table.size(); ++row) {
        const std::string& segment = table[row].when;
        const std::optional<int> key = keyOf(segment);
        if (!key)
            throw rowFault(name, row, "\"" + segment + "\" names no segment");
        if (!segments.empty() && segments.back().turnKey == *key) {
            ++segments.back().rows;
            continue;
        }
        // Places must rise strictly, so a segment taken up again after another one fails too: in
        // opening, turn 1, opening, the last has place 0 after 1.
        if (!segments.empty() && placeOf(*key) <= placeOf(segments.back().turnKey))
            throw rowFault(name, row, segment + " comes after the rows of " + table[row - 1].when);
        segments.push_back({*key, row, 1});
    }
    // Every battle is won or lost, and ends its talk either way, if with no word.
    for (const int end : {BattleDialogue::Victory, BattleDialogue::Defeat})
        if (std::ranges::find(segments, end, &DialogueSegment::turnKey) == segments.end())
            segments.push_back({end, table.size(), 0});
    return segments;
}

BattleDialogue::BattleDialogue(const Assets& assets, Console console, int battle)
    : console(console), battle(battle) {
    if (!hasPlan(battle))
        return;
    const std::string name = tableNameOf(battle);
    table = loadDialogueTable(assets, name);
    checkSpeakers(table, name);
    segments = segmentsOf(table, name);
}

DialogueEvent BattleDialogue::begin(int key) {
    trace(key);
    const auto segment = std::ranges::find(segments, key, &DialogueSegment::turnKey);
    if (segment == segments.end())
        return DialogueEvent::None;
    turnKey = key;
    first = current = segment->first;
    end = first + segment->rows;
    return event();
}

DialogueEvent BattleDialogue::advance() {
    // A tap after the segment has closed changes nothing, so it cannot bring a second FightEnd.
    if (!running())
        return DialogueEvent::None;
    trace(turnKey);
    ++current;
    return event();
}

// What goes with the step that has just been taken.
DialogueEvent BattleDialogue::event() const {
    if (!running()) {
        if (turnKey == Victory || turnKey == Defeat)
            return DialogueEvent::FightEnd;
        // The opening has key 0, so keys 0 to 3 pass here; the keys of victory and defeat have
        // returned above.
        if (battle == TutorialBattle && turnKey <= LastTutorialTurn)
            return DialogueEvent::TutorialStep;
    } else if (battle == AmbushBattle) {
        // An opening of one row meets this in begin(), a longer one on the tap that reaches its
        // last row.
        if (turnKey == Opening && onLastRow())
            return DialogueEvent::Ambush;
        // advance() has moved past `first` by now, so this holds only in begin().
        if (turnKey == GuestTurn && current == first)
            return DialogueEvent::GuestEnters;
    }
    return DialogueEvent::None;
}

void BattleDialogue::trace(int key) const {
    if (battle == TracedBattle)
        console.debug("TurnValue is " + std::to_string(key));
}

} // namespace kestrow::showdown
