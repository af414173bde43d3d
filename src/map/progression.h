#pragma once

// What the diamonds held have earned: the way along the main road, recruits, and the story's scenes.

#include "map/catalogue.h"
#include "state/context.h"
#include "state/recruits.h"

#include <vector>

namespace kestrow::map {

// One battle of the main road. It opens, with its branches, when the entry before it holds a diamond, and all
// their roads start at that earlier entry.
struct RoadEntry {
    LevelId battle;
    std::vector<LevelId> branches = {};
};

const std::vector<RoadEntry>& mainRoad();

// Recruits everyone whose level holds a diamond, and saves that.
void unlockCharacters(Context& context);

// The scene that must play before the selected level, if any.
std::optional<int> sceneBeforeSelection(const Context& context);
void startClosingSceneIfEarned(Context& context);

void reportAchievements(const Context& context);

} // namespace kestrow::map
