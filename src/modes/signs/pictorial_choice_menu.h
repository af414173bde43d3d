#pragma once

#include "modes/signs/rules.h"
#include "platform/platform.h"

namespace kestrow::signs {

// The six pictures among which the player names a round's sign. It takes one answer and marks it right or
// wrong, and leaves the screen when this dies.
class PictorialChoiceMenu {
public:
    PictorialChoiceMenu(Platform& platform, Node& parent, int stage, int picture,
                        std::function<void(bool right)> onAnswer);

private:
    void MenuChoiceDisplay(Node& thumbnail, int stage, int picture) const;
    void answer(bool right);

    Platform& platform;
    std::function<void(bool right)> onAnswer;
    Piece menu;
    Connections hooks;
};

} // namespace kestrow::signs
