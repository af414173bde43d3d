#pragma once

#include "common/board_tiles.h"
#include "modes/catch_me/chase.h"
#include "platform/platform.h"

namespace kestrow::catch_me {

// The picture of one chase: tiles, figures, blocks, meters and the two notices. It decides nothing, and
// leaves the screen when it dies.
class Field {
public:
    Field(Platform& platform, Node& parent, const Chase& chase);

    // Each brings a part of the picture up to date with the chase.
    void showStep(Cell from);
    void showHit();
    void showHero();
    void showReach();
    void showTap();
    void showDodge();
    void showAdvance();
    void removeStartPanel();

    Signal<Cell> tilePressed;
    Signal<> devilPressed;

private:
    void layBlocks();
    void placeBlocks();
    void drain(Node& meter, double health);

    const Assets& assets;
    const Chase& chase;
    const Piece clip;
    const BoardTileLayer tiles;
    Node& joshuapursuit;
    Node& devilpursuit;
    const std::vector<Cell> patternCells;
    Tweener tweens;
    Connections hooks;
};

} // namespace kestrow::catch_me
