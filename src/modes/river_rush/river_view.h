#pragma once

#include "modes/river_rush/river.h"
#include "platform/assets.h"

namespace kestrow::river {

// Shows a river: its tiles, the landmarks on them, and the water as it runs along the channels.
class RiverView {
public:
    RiverView(const Assets& assets, Node& board, const River& river);

    // `seconds` is the time that the water has had since the last frame.
    void everyFrame(double seconds);

private:
    struct Ripple {
        Node* node;
        Point direction;
    };
    struct TileView {
        Node* clip;
        Node* water = nullptr; // From when the water comes in.
    };

    void decorate(Cell cell, Node& tile);
    void letWaterIn(TileView& view, const River::Tile& tile);
    void showFront(const TileView& view, const River::Tile& tile) const;

    const Assets& assets;
    const River& river;
    Piece layer;
    Piece landmarks;
    std::vector<TileView> tiles;
    std::vector<Ripple> ripples;
    double drift = 0;
};

} // namespace kestrow::river
