#pragma once

#include "common/cell.h"
#include "platform/display/node.h"

namespace kestrow {

class Assets;

// The sixty MovementTile clips of a board, named Tile0 to Tile59. They leave the screen when this dies.
class BoardTileLayer {
public:
    BoardTileLayer(const Assets& assets, Node& parent, const std::function<void(Cell)>& onPress);

    Node& operator[](Cell cell) const { return *layer->children().at(tileIndex(cell)); }
    Node& node() const { return *layer; }

private:
    Piece layer;
    Connections hooks;
};

} // namespace kestrow
