/*
 * Keeps the state of one chase and changes it by small steps that the caller must put in order.
 * Block sets rise through a BlockStream, and the hero is tested against them separately, so a rise
 * or a step hurts nobody until takeHit is called. Taps open a burst that burstEnds counts down;
 * when it runs out, the caller is to call defend and then DevilDodge, since the ghost is left on
 * the cell that the devil still holds.
 */
#include "modes/catch_me/chase.h"

#include "platform/random.h"

#include <algorithm>
#include <cstdlib>

namespace kestrow::catch_me {
namespace {

constexpr int FirstBlockRow = 2;
constexpr double HitDamage = 20;
constexpr double TapDamage = 2.5;
constexpr int FullProgress = 100;
constexpr int BurstFrames = 49;
constexpr int HurriedAbove = 750; // A period this short is cut no further, though the last cut may pass it.
constexpr int FirstDodgeRow = 2;
constexpr int LastDodgeRow = 7;

// By the health that the devil has lost.
constexpr std::array<RankStep, 5> Ladder{
    {{0, Rank::F, 0}, {25, Rank::D, 0}, {50, Rank::C, 1}, {75, Rank::B, 2}, {100, Rank::A, 3}}};

} // namespace

bool sideBySide(Cell a, Cell b) {
    return std::abs(a.column - b.column) + std::abs(a.row - b.row) == 1;
}

BlockStream::BlockStream(Pattern pattern)
    : pattern(pattern), tops{FirstBlockRow, FirstBlockRow + pattern.mapHeight() + 1} {}

// With 13 pattern rows a set and its gap take 14. The sets start at rows 2 and 16; one that
// reaches -14 has left with its gap, and adding 28 puts it at 14, just below the other, now at 0.
void BlockStream::rise() {
    const int rowsWithGap = pattern.mapHeight() + 1;
    for (int& top : tops)
        if (--top + rowsWithGap <= 0)
            top += 2 * rowsWithGap;
}

bool BlockStream::covers(Cell cell) const {
    return std::ranges::any_of(tops, [&](int top) { return pattern.holdsBlock(cell - Cell{0, top}); });
}

Chase::Chase(const StageEntry& stage)
    : stage(stage), blocks(stage.pattern), blockPeriod(stage.advancePeriod) {}

// A block does not refuse the step: the hero may walk into one, and takeHit then deals with it.
bool Chase::stepTo(Cell cell) {
    if (!sideBySide(hero, cell) || cell == devil || std::ranges::count(ghosts, std::optional(cell)) > 0)
        return false;
    hero = cell;
    return true;
}

void Chase::AdvanceBlocks() {
    blocks.rise();
    DevilProgressValue += DevilProgressFactor;
}

void Chase::pushOut() {
    if (hero.row >= 0)
        return;
    hero = {0, 0};
    // Ends at the latest just past the pattern's width, where covers is false.
    while (blocks.covers(hero))
        ++hero.column;
}

bool Chase::takeHit() {
    if (!blocks.covers(hero))
        return false;
    --hero.row;
    JoshuaHealth -= HitDamage;
    return true;
}

void Chase::tapDevil() {
    if (!DevilAttackedLimiter)
        DevilAttackedLimiter = 0;
    DevilHealth -= TapDamage;
}

// The tap sets the count to 0, so the 49th call after it returns true. Further taps in the burst
// do harm but do not prolong it.
bool Chase::burstEnds() {
    if (!DevilAttackedLimiter || ++*DevilAttackedLimiter < BurstFrames)
        return false;
    DevilAttackedLimiter.reset();
    return true;
}

void Chase::defend() {
    ghosts[DevilDefenseUsed++ % Ghosts] = devil;
    // From 2000 in steps of 150 the period comes down to 800, is cut once more to 650, and then
    // stays.
    if (blockPeriod > HurriedAbove)
        blockPeriod -= stage.speedUpStep;
}

void Chase::DevilDodge(Random& random) {
    std::array<int, BoardColumns> candidates{};
    int count = 0;
    for (int column = 0; column < BoardColumns; ++column)
        if (column != devil.column && column != hero.column)
            candidates[count++] = column;
    // His own column is left out, so he always moves, but a ghost or a block may be on the new
    // cell.
    devil.column = candidates[random.RandomNumber(0, count - 1)];
    devil.row = random.RandomNumber(FirstDodgeRow, LastDodgeRow);
}

bool Chase::over() const {
    return DevilHealth <= 0 || JoshuaHealth <= 0 || DevilProgressValue >= FullProgress;
}

const RankStep& Chase::rank() const {
    return climb(Ladder, FullHealth - DevilHealth);
}

} // namespace kestrow::catch_me
