#pragma once

#include "common/block.h"
#include "modes/signs/pictorial_arrays.h"

#include <map>

namespace kestrow::signs {

// One round's sign on the board: its tiles, the blocks over them and the frame around the selected block.
// They leave the screen when this dies.
class Dig {
public:
    Dig(Platform& platform, Node& board, const SignGrid& grid, const std::function<void(Cell)>& onPress);

    void everyFrame();

    void glowFirstBlock();
    void select(Cell cell);
    void deselect();
    void smash(Cell cell);

private:
    Piece layer;
    std::map<Cell, Block> arrayBlocks;
    Piece pictorialhighlight;
};

} // namespace kestrow::signs
