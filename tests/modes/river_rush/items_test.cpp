/*
 * Runs the river screen on a bare context and checks what the items do to the flow's time scale,
 * to the strength and transparency of blocks, and to the stock. The fixture stands in for the game
 * loop: each frame steps the context and then the screen, and a tap is a press, a release and one
 * frame. A level is begun by start, after which items are selected directly and their effects are
 * timed in exact frames.
 */
#include "modes/river_rush/test_scene.h"
#include "support/bare_context.h"

#include <gtest/gtest.h>

namespace kestrow::river {
namespace {

// No control leads to the items, so the screen stands here by itself and they are selected by hand.
class RiverItems : public testing::Test {
protected:
    RiverItems() {
        // The load comes before the assignments, so the stock and the used marks set here are the
        // ones in force. Marking the items as used keeps their first-use pages from opening.
        context.savedata1.load();
        context.state.ItemsArray = {2, 2, 2, 2};
        context.state.ItemUsedArray = {1, 1, 1, 1};
        context.stage.root().add(screen.node().shared_from_this());
    }

    void start(int level) {
        // The stage has to be chosen before the flag is raised, because the frame that follows
        // acts on both; only then is there a start button to tap.
        context.selection.StageSelectValue = level;
        screen.LevelStartFlag = true;
        frames(1);
        tap(screen.node()["startwaterflow.ClickHere"].stageBounds().centre());
    }
    void frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            context.step();
            screen.everyFrame();
        }
    }
    // A tap costs a frame, which has to be reckoned into the exact counts in the tests.
    void tap(Point point) {
        context.stage.press(point);
        context.stage.release(point);
        frames(1);
    }
    static Point middleOf(Cell cell) { return Block::cornerOf(cell) + Point{50, 50}; }
    // The hit test finds a drawing inside the block, hence the parent. Its result is not checked,
    // so something must lie at the cell's middle.
    const Node& block(Cell cell) { return *context.stage.root().hitTest(middleOf(cell))->parent(); }
    // A block's side runs from 100 at a strength of 50 down to 40 at none.
    double strength(Cell cell) { return std::round((block(cell).width() - 40) / 1.2); }

    // Members are built in this order: the screen needs the context, which lives inside bare.
    BareContext bare;
    Context& context = bare.context;
    TestScene screen{context};
};

TEST_F(RiverItems, TheFirstUsePausesForItsPageAndStockIsSpentOnlyAfterLevelFour) {
    context.state.ItemUsedArray = {};
    start(2);
    screen.items()->select(Item::WaterSlow);
    EXPECT_TRUE(context.valueTweens.paused());
    EXPECT_EQ(context.valueTweens.timeScale, 1);
    // This tap only closes the page. The first selection neither slowed the flow nor cost stock,
    // so the item is selected again below.
    tap({240, 300});
    EXPECT_FALSE(context.valueTweens.paused());
    EXPECT_EQ(context.state.ItemsArray[0], 2);
    screen.items()->select(Item::WaterSlow);
    frames(139);
    EXPECT_EQ(context.valueTweens.timeScale, 0.5);
    frames(1);
    EXPECT_EQ(context.valueTweens.timeScale, 1);

    // A diamond on level four is what makes items cost stock: the same selection now takes the
    // count from 2 to 1.
    context.state.LevelDiamondArray[3] = 1;
    screen.items()->select(Item::WaterSlow);
    EXPECT_EQ(context.state.ItemsArray[0], 1);
    EXPECT_EQ(screen.items()->menu()["WaterSlowCountText"].text(), "0");
    // Starting again while the slow is still running must bring the time scale back to 1.
    start(2);
    EXPECT_EQ(context.valueTweens.timeScale, 1);
}

// The slow lays its factor over the speed-up, and the speed-up holds again after it.
TEST_F(RiverItems, TheWaterSlowOutranksTheSpeedUpOnlyWhileItLasts) {
    start(2);
    tap(screen.node()["speedupbutton"].stageBounds().centre());
    EXPECT_EQ(context.valueTweens.timeScale, 4);
    screen.items()->select(Item::WaterSlow);
    frames(140);
    EXPECT_EQ(context.valueTweens.timeScale, 0.5);
    frames(1);
    EXPECT_EQ(context.valueTweens.timeScale, 4);
    tap(screen.node()["speedupbutton"].stageBounds().centre());
    EXPECT_EQ(context.valueTweens.timeScale, 1);
}

TEST_F(RiverItems, TheBombSparesToughBlocksAndTheSonarSeesThroughAllForAWhile) {
    context.state.ItemUpgradeArray = {0, 0, 0, 1};
    start(11);
    screen.items()->select(Item::Bomb);
    screen.items()->select(Item::Sonar);
    tap(middleOf({0, 1}));
    // The struck block loses 20 of its 50 and the one at {1, 1} loses 15, while the next two stay
    // whole.
    EXPECT_EQ(strength({0, 1}), 30);
    EXPECT_EQ(strength({1, 1}), 35);
    EXPECT_EQ(strength({1, 0}), 50);
    EXPECT_EQ(strength({0, 2}), 50);
    EXPECT_EQ(block({2, 1}).alpha, 1);
    frames(194);
    EXPECT_EQ(block({1, 2}).alpha, 0.5);
    frames(1);
    EXPECT_EQ(block({1, 2}).alpha, 1);
}

TEST_F(RiverItems, TheDrillBoresOpenBlocksUnderAHeldFingerAndHoldsTheBoardStill) {
    start(2);
    screen.items()->select(Item::Drill);
    context.stage.press(middleOf({1, 1}));
    frames(20);
    // Twenty frames on a block that is not open do nothing, whereas five on the open one below
    // take off 20.
    EXPECT_EQ(strength({1, 1}), 50);
    context.stage.move(middleOf({1, 0}));
    frames(5);
    EXPECT_EQ(strength({1, 0}), 30);
    frames(7);
    EXPECT_EQ(screen.node()["ingameminerals.MineralCountText"].text(), "7");
    // The finger was held and moved just as in a drag, yet the board has not scrolled.
    EXPECT_EQ(screen.node()["Board"].y, 0);

    context.stage.release(middleOf({1, 0}));
    frames(110);
    tap(middleOf({3, 0}));
    // The drill has run out by now, so the tap is an ordinary hit worth 5.
    EXPECT_EQ(strength({3, 0}), 45);
}

TEST_F(RiverItems, TheMenuSlidesBackByItself) {
    start(2);
    screen.items()->AbilityTabSelect();
    frames(85);
    EXPECT_EQ(screen.items()->menu().x, 0);
    // The menu is still fully out after 85 frames and has gone all the way back within seven more.
    frames(7);
    EXPECT_EQ(screen.items()->menu().x, -170);
}

} // namespace
} // namespace kestrow::river
