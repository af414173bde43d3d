#pragma once

#include "common/dialogue_table.h"
#include "platform/console.h"

#include <cstddef>
#include <string>
#include <vector>

namespace kestrow::showdown {

// What a step of the dialogue asks the engine to do, at once.
enum class DialogueEvent {
    None,
    // Battle 1, as each of its first four segments closes: raise the tutorial's step by one.
    TutorialStep,
    // The victory or the defeat segment has closed: show the results. A story battle has no other way to
    // them.
    FightEnd,
    // Battle 5, with the opening's last row. The Man in Red (slot 5) drops to 0 health and is gone at once,
    // though he counts as defeated. The hidden enemies (slots 6 to 14) fade in over 1 s. John (slot 1), still
    // off the board, counts for the enemies' side until he enters, so that nothing they do touches him.
    Ambush,
    // Battle 5, with the first row of turn 1. John goes back to the player's side, takes the first cell that
    // no unit stands on (down column 0, then down column 1, and so on) and fades in over 2 s.
    GuestEnters,
};

// A run of rows that a battle's table names alike in its first column: "opening", "turn 1", "turn 2" ...,
// "victory" or "defeat".
struct DialogueSegment {
    int turnKey;
    std::size_t first;
    std::size_t rows;
};

// The table of a story battle's words: "battle01" to "battle20".
std::string tableNameOf(int battle);

// The segments of a battle's table, in its order, with a victory or a defeat of no rows where it has none.
// Fails, by the table's name and the row, on a name that is no segment and on a segment out of its place.
std::vector<DialogueSegment> segmentsOf(const DialogueTable& table, const std::string& name);

// The talk of one story battle. It comes in segments, runs of rows that the player taps through, and a turn
// key says which: the opening, the number of enemy phases fought so far, the victory or the defeat. The first
// column of the table names the segment of each row, and a turn that it does not name begins in silence. It
// draws nothing: while there is a row the engine shows it, locks the units and hides the end-turn button.
class BattleDialogue {
public:
    static constexpr int Opening = 0;
    static constexpr int Victory = 999999;
    static constexpr int Defeat = 888888;

    // A side battle has no talk: every key finds nothing. A story battle's table fails here, by its row, on a
    // segment out of place or a speaker whom no portrait knows.
    BattleDialogue(const Assets& assets, Console console, int battle);

    // Starts that key's segment at its first row, in place of any that runs. A key with no segment changes
    // nothing. A segment with no rows closes at once, so this too can return FightEnd.
    [[nodiscard]] DialogueEvent begin(int turnKey);
    // A tap: goes on to the next row or, from the last, closes the segment.
    [[nodiscard]] DialogueEvent advance();

    // None between segments.
    const DialogueRow* row() const { return running() ? &table.at(current) : nullptr; }
    bool running() const { return current < end; }
    // The box shows its arrow until then.
    bool onLastRow() const { return current + 1 == end; }

private:
    DialogueEvent event() const;
    void trace(int key) const;

    Console console;
    int battle;
    DialogueTable table;
    std::vector<DialogueSegment> segments;

    // The segment that runs, or ran last: the rows from `first` up to `end`.
    int turnKey = Opening;
    std::size_t first = 0;
    std::size_t current = 0;
    std::size_t end = 0;
};

} // namespace kestrow::showdown
