#pragma once

// The rules of Signs. A level is three rounds; in each the player digs at a covered sign and then names it.

#include "common/rank.h"
#include "modes/signs/pictorial_arrays.h"
#include "platform/random.h"

namespace kestrow::signs {

inline constexpr int RoundsPerLevel = 3;

// What is left to spend on one sign, and the two-tap rule by which it is spent.
struct Round {
    enum class Tap { Ignored, Selected, Smashed };

    // The first tap on a block selects it, for nothing. The second smashes it, for a turn.
    Tap tap(Cell cell);

    int RandomGridValue = 0; // The sign's picture number.
    int TapsRemainingPict = 0;
    int TimeRemainingPict = 0;
    std::optional<Cell> Highlighted = {};
};

// The picture numbers that the player chooses from.
using Choices = std::array<int, 6>;

// The round's picture in a random slot, among five different others of its stage.
Choices drawChoices(int stage, int picture, Random& random);

// The level so far.
struct Tally {
    int Guesses = 0;
    int CorrectPicCount = 0;
    int TurnsUsed = 0;
};

// Pays for a finished level, and counts it towards the awards.
FindsReward payLevel(GameState& state, int stage, int rightAnswers);

} // namespace kestrow::signs
