/*
 * Adds the tiles in index order, which must be kept because operator[] finds a tile by its
 * position among the children: column 2, row 3 is child 23.
 */
#include "common/board_tiles.h"

#include "platform/assets.h"

namespace kestrow {

BoardTileLayer::BoardTileLayer(const Assets& assets, Node& parent, const std::function<void(Cell)>& onPress)
    : layer(parent, Node::make("Tiles")) {
    for (int index = 0; index < BoardTiles; ++index) {
        Node& tile = layer->add(assets.make("MovementTile", "Tile" + std::to_string(index)));
        tile.moveTo(cornerOf(cellOfTile(index)));
        hooks += tile.pressed.connect([onPress, index] { onPress(cellOfTile(index)); });
    }
}

} // namespace kestrow
