#pragma once

#include "platform/display/stage.h"

namespace kestrow {

// Lets the player drag a board that is larger than the stage, for as long as this lives. The board follows a
// press anywhere on the screen without bound, and on release snaps back until its background covers the
// stage.
class BoardPan {
public:
    // `board` holds everything that pans; `background` is one of the things in it.
    BoardPan(const Stage& stage, Node& screen, Node& board, const Node& background);
    BoardPan(const BoardPan&) = delete;
    BoardPan& operator=(const BoardPan&) = delete;

    // Call it every frame: the board catches up with the finger.
    void dragging();
    // The board stays where it is for the rest of this press. The release still snaps it.
    void letGo() { finger.reset(); }

private:
    void startDragging();
    void stopDragging();

    const Stage& stage;
    Node& board;
    const Node& background;
    std::optional<Point> finger; // Where it was at the last frame of the press.
    Connections hooks;
};

} // namespace kestrow
