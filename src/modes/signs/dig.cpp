/*
 * Builds the tiles of one round's sign and the blocks over them, and changes them as it is told. A
 * press only reports its cell through `onPress`; the owner decides what it means and calls select
 * or smash in return.
 */
#include "modes/signs/dig.h"

namespace kestrow::signs {

namespace {

constexpr double AxePower = 100;

} // namespace

Dig::Dig(Platform& platform, Node& board, const SignGrid& grid, const std::function<void(Cell)>& onPress)
    : layer(board, Node::make("Dig")),
      pictorialhighlight(board, platform.assets.make("PictorialHighlight", "pictorialhighlight")) {
    for (const Cell cell : grid.cells()) {
        Node& tile = layer->add(platform.assets.make(grid.riverbed(cell) ? "RiverBed_Grnd" : "Base_Grnd"));
        tile.moveTo(Block::cornerOf(cell));
        // Paler than the river's ground, to match the blank cells of the thumbnails.
        if (!grid.riverbed(cell))
            tile.setPicture(platform.assets.picture("signs/tiles#ground"));
    }

    // Drawn once, so that all blocks of the round get the same offset.
    const Point groundOffset{1.0 * platform.random.RandomNumber(0, 1350),
                             1.0 * platform.random.RandomNumber(0, 500)};
    // Each handler takes its own copy of the function, as `onPress` is a reference that need not
    // outlive the constructor.
    for (const Cell cell : grid.cells())
        arrayBlocks.try_emplace(cell, platform, *layer, cell, groundOffset,
                                [onPress, cell] { onPress(cell); });
}

void Dig::everyFrame() {
    for (auto& [cell, block] : arrayBlocks)
        block.update();
}

void Dig::glowFirstBlock() {
    arrayBlocks.at({0, 0}).glow();
}

void Dig::select(Cell cell) {
    pictorialhighlight->moveTo(Block::cornerOf(cell));
    pictorialhighlight->visible = true;
}

void Dig::deselect() {
    pictorialhighlight->visible = false;
}

void Dig::smash(Cell cell) {
    deselect();
    // The cell must be one of the grid's, as at throws for others.
    arrayBlocks.at(cell).BlockValue -= AxePower;
}

} // namespace kestrow::signs
