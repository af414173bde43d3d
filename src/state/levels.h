#pragma once

// A level's one identity, and the diamonds that the save holds for it. The selection numbers the side battles
// from 101 and the save keeps each family in an array of its own; this is the one place that knows how.

#include "state/game_state.h"

namespace kestrow {

// Showdown has two: the story battles and the side battles.
enum class Family { RiverRush, Signs, GoldRush, CatchMe, Story, Side };

struct LevelId {
    Family family;
    int number; // From 1 in each family; Catch Me counts from 0.

    bool operator==(const LevelId&) const = default;
};

// The most diamonds earned on the level. Throws for a level that the save has no room for.
const int& diamondsOn(const GameState& state, LevelId level);
int& diamondsOn(GameState& state, LevelId level);

// A flag that play sets only once a level holds so many diamonds, and that a data reset clears, so that it
// cannot be set while the level holds fewer.
struct EarnedFlag {
    bool GameState::*flag;
    LevelId level;
    int diamonds;
};
inline constexpr EarnedFlag StoryComplete{&GameState::Vantre1StoryComplete, {Family::Story, 20}, 2};

inline bool earned(const GameState& state, const EarnedFlag& flag) {
    return diamondsOn(state, flag.level) >= flag.diamonds;
}

} // namespace kestrow
