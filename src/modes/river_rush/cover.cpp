/*
 * Lays a grid of blocks over the river, counts those that break, and finds a block by cell or by
 * stage point. Blocks sit in arrayBlocks row by row and are not taken out when they break, so an
 * index keeps its meaning.
 */
#include "modes/river_rush/cover.h"

#include "modes/river_rush/river.h"

#include <algorithm>

namespace kestrow::river {

Cover::Cover(Platform& platform, Node& board, const LevelRecord& record,
             const std::function<void(Block&)>& onPress)
    : currentGridwidth(record.width()) {
    const int x = platform.random.RandomNumber(0, 1500);
    const int y = platform.random.RandomNumber(0, 500);
    platform.console.debug("Ground Offset X is" + std::to_string(x));
    platform.console.debug("Ground Offset Y is" + std::to_string(y));
    for (int row = 0; row < BlockRows; ++row) {
        for (int column = 0; column < currentGridwidth; ++column) {
            // The size before the block is added is the index that the block will have. The
            // handler holds this, so a Cover must stay at one address.
            const auto pressed = [this, onPress, index = arrayBlocks.size()] { onPress(arrayBlocks[index]); };
            Block& block = arrayBlocks.emplace_back(platform, board, Cell{column, row},
                                                    Point{1.0 * x, 1.0 * y}, pressed);
            block.TypeNumber = record.toughRows.at(row) == '#' ? 0 : 1;
        }
    }
}

void Cover::everyFrame() {
    for (Block& block : arrayBlocks)
        BlocksDestroyed += block.update();
}

Block* Cover::at(Cell cell) {
    if (cell.column < 0 || cell.column >= currentGridwidth || cell.row < 0 || cell.row >= BlockRows)
        return nullptr;
    // With 12 columns, column 3 of row 2 is entry 27.
    Block& block = arrayBlocks[cell.row * currentGridwidth + cell.column];
    return block.destroyed() ? nullptr : &block;
}

Block* Cover::under(Point stagePoint) {
    const auto block = std::ranges::find_if(
        arrayBlocks, [&](const Block& each) { return each.node().stageBounds().contains(stagePoint); });
    return block == arrayBlocks.end() ? nullptr : &*block;
}

bool Cover::liesOpen(Cell cell) {
    // at also gives null off the grid, so blocks on the rim lie open from the start.
    return std::ranges::any_of(Sides, [&](Side side) { return !at(cell + stepTo(side)); });
}

} // namespace kestrow::river
