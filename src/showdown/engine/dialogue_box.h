#pragma once

#include "platform/assets.h"
#include "showdown/dialogue/battle_dialogue.h"

namespace kestrow::showdown {

// Shows the line that a story battle's dialogue stands on, in the speaker's colour.
class DialogueBox {
public:
    DialogueBox(const Assets& assets, Node& box);

    void show(const BattleDialogue& dialogue);
    void countFrame();
    // The box stands at the top of the stage, and goes down to the bottom while it would hide that area,
    // until the next segment begins.
    void keepClearOf(const Rect& area);
    void standHigh();

    // A tap on the box, unless it comes hard on the heels of the last.
    Signal<> advanced;

private:
    void AdvanceText();

    const Assets& assets;
    Node& box;
    const double high;
    int TextTimer = 0; // Frames on show since the last tap that counted.
    Connection hook;
};

} // namespace kestrow::showdown
