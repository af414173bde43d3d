/*
 * Holds one block on a bare stage, sets its BlockValue by hand, calls update() and presses points,
 * to check its size, where it takes a press and when it breaks. The fixture clears its flag before
 * each press, so an earlier hit cannot pass for a new one.
 */
#include "common/block.h"
#include "support/bare_context.h"

#include <gtest/gtest.h>

namespace kestrow {
namespace {

class OneBlock : public testing::Test, protected BareContext {
protected:
    bool takesPressAt(Point point) {
        pressed = false;
        context.stage.press(point);
        context.stage.release(point);
        return pressed;
    }

    bool pressed = false;
    Node& board = context.stage.root();
    Block block{context, board, {1, 0}, {1500, 500}, [this] { pressed = true; }};
};

TEST_F(OneBlock, ShrinksAboutItsMiddleAndBreaksOnce) {
    EXPECT_EQ(block.node().stageBounds(), (Rect{100, 200, 100, 100}));
    block.BlockValue = 25;
    EXPECT_FALSE(block.update());
    EXPECT_EQ(block.node().stageBounds(), (Rect{115, 215, 70, 70}));
    EXPECT_TRUE(takesPressAt({120, 250}));
    // The full square ran from x 100 to 200; now 15 is gone from each side, so 110 misses and 120
    // still hits.
    EXPECT_FALSE(takesPressAt({110, 250}));

    block.BlockValue = -5;
    EXPECT_TRUE(block.update());
    EXPECT_FALSE(takesPressAt({150, 250}));
    for (int frame = 0; frame < FramesPerSecond; ++frame) {
        context.step();
        EXPECT_FALSE(block.update());
    }
    EXPECT_EQ(board.children().size(), 1U) << "the rubble has gone";
}

TEST_F(OneBlock, OnceHardenedIsDeafToPressesButCanStillBreak) {
    block.glow();
    block.harden();
    EXPECT_FALSE(block.node().glow);
    EXPECT_FALSE(takesPressAt({150, 250}));
    block.BlockValue = 0;
    EXPECT_TRUE(block.update());
}

} // namespace
} // namespace kestrow
