#pragma once

#include "showdown/engine/action_menus.h"
#include "showdown/engine/board_view.h"

namespace kestrow::showdown {

// The lesson of the first battle. Each step shows an instruction and waits for one touch, and meanwhile hides
// or locks whatever would lead elsewhere. Its hooks run after the battle's own, and never ask what came of
// them.
class Tutorial {
public:
    // What the lesson can point at.
    struct Controls {
        const BoardView& board;
        const ActionMenus& menus;
        Node& jesse;
        Node& endturn;
    };

    Tutorial(Context& context, Node& layer, const Battle& battle, Controls controls);

    // The close of a segment of the dialogue is a step too.
    void afterDialogue();
    void finish();
    // Call it once the menus and End Turn have been shown by their own rules, which it overrides.
    void show();

    // Whether that tile is closed to that action for now.
    bool locks(const Action& action, Cell cell) const;

private:
    void NextTutorialItem();
    void TutorialFunc(int step);
    void setGlow(std::optional<Glow> glow) const;
    std::vector<Node*> expectedControls() const;
    bool canBeFollowed() const;
    void overrideButtons() const;
    void placePanel() const;

    Context& context;
    const Battle& battle;
    const Controls controls;
    const DialogueTable instructions;
    const Piece pointer;
    const Piece panel;
    int TutorialCount = 0;
    Connections expected;
};

} // namespace kestrow::showdown
