#pragma once

#include "showdown/ai/enemy_phase.h"
#include "showdown/engine/battle_effects.h"
#include "showdown/engine/dialogue_box.h"
#include "showdown/engine/player_phase.h"
#include "showdown/engine/tutorial.h"
#include "showdown/engine/unit_view.h"

#include <map>
#include <span>

namespace kestrow::showdown {

// One battle, from the placing of its units to its last line of dialogue. It passes the turn between the two
// sides, plays what the rules cue, and decides the end. All that it shows or starts goes when it does.
class Fight {
public:
    // The team is of roster indexes, in the order of choice.
    Fight(Context& context, Node& layer, BoardView& board, const BattleRecord& record,
          std::span<const std::size_t> team);

    void everyFrame();

    // It is decided, and all has been said.
    bool complete() const { return FightComplete; }
    const Battle& state() const { return battle; }

private:
    void hookControls();
    void pressTile(Cell cell);
    void afterPlayerAction(const Action& action);
    void EndTurnFunc();
    void BattleFinished(bool won);
    // Begins that key's segment, if it has one.
    void tell(int turnKey);
    void carryOut(DialogueEvent event);
    void playCues();
    void show();
    UnitView::Focus focusOn(const Unit& unit) const;

    Context& context;
    BoardView& board;
    const bool story;
    Battle battle;
    bool FightComplete = false;

    const Piece field;
    Node& endturn;
    std::map<int, UnitView> views; // By slot.
    BattleEffects effects;
    PlayerPhase player;
    EnemyPhase enemies;
    BattleDialogue dialogue;
    DialogueBox dialoguebox;
    std::optional<Tutorial> tutorial;
    Connections hooks;
};

} // namespace kestrow::showdown
