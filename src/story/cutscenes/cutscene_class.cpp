/*
 * Keeps one performance for the scene that plays and drives it each frame.
 */
#include "story/cutscenes/cutscene_class.h"

namespace kestrow {

const story::Script* CutsceneClass::script() const {
    const std::optional<int> scene = context.scene.playing();
    return scene ? story::scriptOf(*scene) : nullptr;
}

void CutsceneClass::everyFrame() {
    const story::Script* script = this->script();
    if (!script)
        return;
    const bool setUp = performance && performance->number() == script->number;
    // Counter 0 after a first tap means that the same scene was started again, so it gets a new
    // performance.
    if (!setUp || (context.scene.CutsceneCounter == 0 && !performance->waiting()))
        performance.emplace(context, *script);
    performance->everyFrame();
}

NodePtr CutsceneClass::clipOf(int scene) const {
    return performance && performance->number() == scene ? performance->node() : nullptr;
}

} // namespace kestrow
