#pragma once

// The rules of Catch Me, with no display and no clock.

#include "common/rank.h"
#include "modes/catch_me/stages.h"

#include <array>
#include <optional>

namespace kestrow {
class Random;
}

namespace kestrow::catch_me {

inline constexpr double FullHealth = 100;
inline constexpr int DevilProgressFactor = 2; // The progress of one advance, out of 100.
inline constexpr int Ghosts = 4;

bool sideBySide(Cell a, Cell b);

// Two sets of one pattern that follow each other up the board without end, an empty row between them.
class BlockStream {
public:
    explicit BlockStream(Pattern pattern);

    // One row up. A set that has left the board goes back in below the other.
    void rise();
    bool covers(Cell cell) const;
    // The board row on which each set begins.
    const std::array<int, 2>& topRows() const { return tops; }

private:
    Pattern pattern;
    std::array<int, 2> tops;
};

// One level's state, and each thing that can happen to it.
struct Chase {
    explicit Chase(const StageEntry& stage);

    // Steps to a neighbour on which neither the devil nor a ghost stands. False if the step is refused.
    bool stepTo(Cell cell);
    void AdvanceBlocks();
    // A hero who was pushed over the top comes back in the top row's leftmost gap.
    void pushOut();
    // A block on the hero's cell hurts him and pushes him a row up. True if there was one.
    bool takeHit();

    // The first tap opens a burst, at the end of which the devil defends himself.
    void tapDevil();
    // Counts a frame of the open burst. True when it has run out.
    bool burstEnds();
    // Leaves a ghost where the devil stands, and hurries the blocks. The caller then lets him dodge.
    void defend();
    // To any of the middle rows, in a column that is neither his own nor the hero's.
    void DevilDodge(Random& random);

    bool over() const;
    const RankStep& rank() const;

    const StageEntry& stage;
    BlockStream blocks;
    int blockPeriod; // In milliseconds.

    Cell hero{3, 0};
    Cell devil{3, 7};
    std::array<std::optional<Cell>, Ghosts> ghosts; // Left in turn, so that the fifth replaces the first.

    double JoshuaHealth = FullHealth;
    double DevilHealth = FullHealth;
    int DevilProgressValue = 0;
    int DevilDefenseUsed = 0;
    // The frames since the tap that opened the burst, if one is open.
    std::optional<int> DevilAttackedLimiter;
};

} // namespace kestrow::catch_me
