#pragma once

#include "story/cutscenes/performance.h"

namespace kestrow {

// Plays the story scene that the scene state names. The shell attaches and detaches its clip.
class CutsceneClass {
public:
    explicit CutsceneClass(Context& context) : context(context) {}

    void everyFrame();
    // From the moment the map starts a scene until it ends. It covers every screen meanwhile.
    bool playing() const { return script() != nullptr; }
    // None unless that scene plays, or was the last to.
    NodePtr clipOf(int scene) const;

private:
    // That of the scene that plays, if any.
    const story::Script* script() const;

    Context& context;
    std::optional<story::Performance> performance;
};

} // namespace kestrow
