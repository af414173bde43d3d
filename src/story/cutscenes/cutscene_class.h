#pragma once

#include "state/context.h"

namespace kestrow {

// Plays the story scenes. The shell attaches and detaches their clips.
class CutsceneClass {
public:
    explicit CutsceneClass(Context& /*context*/) {}

    void everyFrame() {}
    // None for a number that has no scene.
    NodePtr clipOf(int /*scene*/) const { return nullptr; }
};

} // namespace kestrow
