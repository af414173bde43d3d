/*
 * Draws one block at the size that its BlockValue calls for and breaks it when the value runs out.
 * Other code changes BlockValue directly, and update() compares it with the value last drawn to
 * choose between a redraw and shatter(). Once broken, the block needs further update() calls to
 * drop its rubble when the animation ends.
 */
#include "common/block.h"

#include "platform/display/timeline.h"

namespace kestrow {

namespace {

constexpr Glow BeginnersGlow{.color = 0xCDC673, .blur = 25};
constexpr Point OffTheBoard{-50000, -50000};
constexpr double SmallestSide = 40;

} // namespace

Block::Block(Platform& platform, Node& board, Cell cell, Point groundOffset, std::function<void()> onPress)
    : platform(platform),
      place(cell),
      clip(board, platform.assets.make("Block")),
      press(clip->pressed.connect(std::move(onPress))) {
    clip->moveTo(cornerOf(cell));
    // Cancels the block's own place, so the ground lines up across blocks: at (100, 200) with no
    // offset it moves to (-100, -200).
    clip["maskbg"].moveTo((clip->position() + groundOffset) * -1);
    showStrength();
}

bool Block::update() {
    if (BlockDestroyed) {
        if (rubble && !rubble->timeline().playing())
            rubble.reset();
        return false;
    }
    if (BlockValue <= 0)
        shatter();
    else if (BlockValue != shownValue)
        showStrength();
    return BlockDestroyed;
}

void Block::harden() {
    press.reset();
    clip->glow.reset();
    clip["maskbg"].tint = 0x000000;
    clip["Glaze"].visible = true;
}

void Block::glow() {
    clip->glow = BeginnersGlow;
    clip->raiseToTop();
}

void Block::showStrength() {
    shownValue = BlockValue;
    const double strength = BlockValue / FullStrength;
    // A value of 25 gives strength 0.5 and side 70, so the square runs from 15 to 85 and the
    // cracks get alpha 0.75.
    const double side = SmallestSide + (Size - SmallestSide) * strength;
    const Rect square = Rect{0, 0, Size, Size}.grown((side - Size) / 2);

    Node& ground = clip["maskbg"];
    ground.mask = Rect{square.x - ground.x, square.y - ground.y, side, side};
    for (const char* overlay : {"Cracks", "Glaze", "Edge"})
        clip[overlay].area = square;
    clip["Cracks"].visible = strength < 1;
    clip["Cracks"].alpha = 1 - strength * strength;
}

void Block::shatter() {
    BlockDestroyed = true;
    platform.audio.play("ExplodeSFX");
    if (Node* board = clip->parent()) {
        rubble = Piece(*board, platform.assets.make("BlockRubble"));
        rubble->moveTo(clip->position() + Point{Size, Size} * 0.5);
        rubble->timeline().play();
    }
    // This comes last because the rubble takes its place from the clip.
    clip->moveTo(OffTheBoard);
}

} // namespace kestrow
