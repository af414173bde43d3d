#pragma once

#include "state/game_state.h"

#include <span>

namespace kestrow {

enum class Rank { F, E, D, C, B, A };

// "A Rank" to "F Rank".
std::string rankText(Rank rank);

// One step of a mode's rank ladder.
struct RankStep {
    double atLeast; // The score that reaches it.
    Rank rank;
    int diamonds;
    int gold = 0; // The mode says what this is a rate of.
};

// The highest step that the score reaches, or else the first. Steps run from worst to best.
const RankStep& climb(std::span<const RankStep> ladder, double score);

// What a play added to its level's entry.
struct DiamondRise {
    bool first = false; // The level had no diamond before.
    bool third = false; // The level was not perfect before.
};

// Pays a level's diamonds. The entry only ever rises, so a replay pays just the difference.
DiamondRise raiseDiamonds(GameState& state, int& entry, int earned);

// Adds a level's gold to the balance and to its award.
void payGold(GameState& state, int gold);

struct FindsReward {
    Rank rank;
    int diamonds; // Those of the rank, whether or not they are new.
    int gold;
};

// Pays for a level in which up to three things are found, signs or nuggets. Each find is worth a diamond, and
// gold by the number of the level.
FindsReward payFinds(GameState& state, int& entry, int level, int finds);

} // namespace kestrow
