#pragma once

// Every level that the map knows, and how each is named in the selection, in the save and on the map.

#include "state/game_state.h"
#include "state/level_selection.h"

#include <span>
#include <string>

namespace kestrow::map {

// Showdown has two: the story battles and the side battles.
enum class Family { RiverRush, Signs, GoldRush, CatchMe, Story, Side };

struct LevelId {
    Family family;
    int number; // From 1 in each family; Catch Me counts from 0.

    bool operator==(const LevelId&) const = default;
};

struct Level {
    LevelId id;
    std::string_view name;
    double difficulty; // In pips, by halves.
    bool resetsTutorial = false;
};

std::span<const Level> catalogue();

std::string_view titleOf(Family family);
// Empty if its markers make no sound.
std::string_view markerSoundOf(Family family);

// Catch Me and the eleventh River Rush level have none.
bool hasMarker(LevelId level);
// The marker's instance name in the map clip: "PicStage4".
std::string markerName(LevelId level);

const int& diamondsOn(const GameState& state, LevelId level);
int& diamondsOn(GameState& state, LevelId level);

// The selection that names this level and no other.
LevelSelection selectionOf(LevelId level);
bool isSelected(const LevelSelection& selection, LevelId level);

} // namespace kestrow::map
