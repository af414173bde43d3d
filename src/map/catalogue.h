#pragma once

// Every level that the map knows, where it stands on the map, and how the selection names it.

#include "state/game_state.h"
#include "state/level_selection.h"
#include "state/levels.h"

#include <span>
#include <string>

namespace kestrow::map {

inline constexpr int NoMarker = -1;

struct Level {
    LevelId id;
    std::string_view name;
    double difficulty; // In pips, by halves.
    // The entry of the main road that opens it. Its marker shows from then on, and its road starts at the
    // entry before. A level that no entry opens has no marker.
    int entry = NoMarker;
    bool onMainRoad = false; // It is that entry's battle; else a branch from it.
    bool resetsTutorial = false;

    bool hasMarker() const { return entry != NoMarker; }
};

std::span<const Level> catalogue();
std::size_t markerCount();

std::string_view titleOf(Family family);
// Empty if its markers make no sound.
std::string_view markerSoundOf(Family family);

// The marker's instance name in the map clip: "PicStage4".
std::string markerName(LevelId level);

// The selection that names this level and no other.
LevelSelection selectionOf(LevelId level);
bool isSelected(const LevelSelection& selection, LevelId level);

} // namespace kestrow::map
