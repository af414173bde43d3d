#pragma once

#include "common/block.h"
#include "modes/river_rush/level_arrays.h"

#include <deque>

namespace kestrow::river {

// The blocks over a river. Its cells are those of the blocks: row 0 lies over the river's FirstCoveredRow.
class Cover {
public:
    Cover(Platform& platform, Node& board, const LevelRecord& record,
          const std::function<void(Block&)>& onPress);

    // Breaks the blocks that have no strength left.
    void everyFrame();

    // None off the grid, or where the block has broken.
    Block* at(Cell cell);
    Block* under(Point stagePoint);
    // A block can be hit only while one of its four sides is free.
    bool liesOpen(Cell cell);
    std::deque<Block>& blocks() { return arrayBlocks; }

    int blocksDestroyed() const { return BlocksDestroyed; }
    int minerals() const { return BlocksDestroyed * MineralsperBlock; }

private:
    static constexpr int MineralsperBlock = 7;

    int currentGridwidth;
    std::deque<Block> arrayBlocks;
    int BlocksDestroyed = 0;
};

} // namespace kestrow::river
