#include "showdown/dialogue/battle_dialogue.h"

#include <array>
#include <optional>

namespace kestrow::showdown {
namespace {

// How many rows each segment of a battle has. Its table holds them in this order.
struct Plan {
    std::size_t opening;
    std::array<std::size_t, 6> turns; // From turn key 1; 0 where the turn starts in silence.
    std::size_t victory;
    std::size_t defeat;
};

constexpr std::array<Plan, 20> Plans{{
    {9, {2, 3, 3, 4}, 19, 1},      // 1
    {9, {2, 3, 3, 2}, 5, 1},       // 2
    {7, {2, 2, 4, 3, 4, 5}, 7, 1}, // 3
    {9, {3, 4, 8, 4}, 9, 1},       // 4
    {28, {3, 3, 2}, 32, 1},        // 5
    {5, {2, 2, 3}, 3, 1},          // 6
    {7, {2, 2, 5, 5}, 4, 1},       // 7
    {6, {2, 2, 6}, 5, 1},          // 8
    {4, {4, 3, 2}, 3, 1},          // 9
    {46, {3, 2, 2}, 13, 1},        // 10
    {9, {3, 7, 2}, 4, 1},          // 11
    {10, {}, 4, 1},                // 12
    {20, {4, 3, 3}, 17, 1},        // 13
    {3, {}, 14, 0},                // 14
    {29, {3, 4, 2, 6}, 6, 1},      // 15
    {6, {2, 2, 3, 2}, 2, 1},       // 16
    {15, {3, 2, 4, 3}, 15, 1},     // 17
    {32, {}, 10, 1},               // 18
    {17, {2, 2, 4, 4}, 2, 1},      // 19
    {9, {2, 3, 5}, 51, 1},         // 20
}};

constexpr int TutorialBattle = 1;
constexpr int LastTutorialTurn = 3;
constexpr int AmbushBattle = 5;
constexpr int GuestTurn = 1;
constexpr int TracedBattle = 7;

bool hasPlan(int battle) {
    return battle >= 1 && battle <= static_cast<int>(Plans.size());
}

struct Segment {
    std::size_t first;
    std::size_t rows;
};

std::optional<Segment> segmentOf(int battle, int turnKey) {
    if (!hasPlan(battle))
        return std::nullopt;
    const Plan& plan = Plans.at(battle - 1);
    if (turnKey == BattleDialogue::Opening)
        return Segment{0, plan.opening};

    std::size_t first = plan.opening;
    for (int turn = 1; const std::size_t rows : plan.turns) {
        if (turnKey == turn++ && rows > 0)
            return Segment{first, rows};
        first += rows;
    }
    if (turnKey == BattleDialogue::Victory)
        return Segment{first, plan.victory};
    if (turnKey == BattleDialogue::Defeat)
        return Segment{first + plan.victory, plan.defeat};
    return std::nullopt;
}

} // namespace

BattleDialogue::BattleDialogue(const Assets& assets, Console console, int battle)
    : console(console), battle(battle) {
    if (hasPlan(battle))
        table = loadDialogueTable(assets, (battle < 10 ? "battle0" : "battle") + std::to_string(battle));
}

DialogueEvent BattleDialogue::begin(int key) {
    trace(key);
    const std::optional<Segment> segment = segmentOf(battle, key);
    if (!segment)
        return DialogueEvent::None;
    turnKey = key;
    first = current = segment->first;
    end = first + segment->rows;
    return event();
}

DialogueEvent BattleDialogue::advance() {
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
        if (battle == TutorialBattle && turnKey <= LastTutorialTurn)
            return DialogueEvent::TutorialStep;
    } else if (battle == AmbushBattle) {
        if (turnKey == Opening && onLastRow())
            return DialogueEvent::Ambush;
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
