#pragma once

#include "story/cutscenes/performance.h"

namespace kestrow {

// Plays the story scene that the scene state names. The shell attaches and detaches its clip.
class CutsceneClass {
public:
    explicit CutsceneClass(Context& context) : context(context) {}

    void everyFrame();
    // None unless that scene plays, or was the last to.
    NodePtr clipOf(int scene) const;

private:
    Context& context;
    std::optional<story::Performance> performance;
};

} // namespace kestrow
