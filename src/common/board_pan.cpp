#include "common/board_pan.h"

#include <algorithm>

namespace kestrow {

namespace {

// How far a span must move to cover 0 to `extent`. One that is too short ends at `extent`.
double shiftToCover(double start, double length, double extent) {
    return std::max(std::min(start, 0.0), extent - length) - start;
}

} // namespace

BoardPan::BoardPan(const Stage& stage, Node& screen, Node& board, const Node& background)
    : stage(stage), board(board), background(background) {
    hooks += screen.pressed.connect([this] { startDragging(); });
    // The finger may lift over a banner, or over nothing at all.
    hooks += stage.root().released.connect([this] { stopDragging(); });
}

void BoardPan::startDragging() {
    finger = stage.pointer();
}

void BoardPan::dragging() {
    if (!finger)
        return;
    board.moveTo(board.position() + stage.pointer() - *finger);
    finger = stage.pointer();
}

void BoardPan::stopDragging() {
    finger.reset();
    const Rect seen = background.stageBounds();
    board.x += shiftToCover(seen.x, seen.width, StageWidth);
    board.y += shiftToCover(seen.y, seen.height, StageHeight);
}

} // namespace kestrow
