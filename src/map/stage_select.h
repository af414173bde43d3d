#pragma once

#include "common/screen.h"

namespace kestrow {

// The world map.
class StageSelect : public Screen {
public:
    explicit StageSelect(Context& context) : Screen(context, "StageSelect", "stageselect") {}

    void OnBackPress() override { context.requests.AddExitMenu = true; }

    // Opens the markers, roads and characters that the diamonds now held have earned.
    void LevelCheck() {}
    // Puts the map where a game begins.
    void showStart() {}
    void showLegend(bool /*visible*/) {}
    // After a data reset: makes the map and its overlays look as in a new game.
    void forgetProgress() {}
};

} // namespace kestrow
