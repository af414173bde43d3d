#pragma once

namespace kestrow {

// Which story scene plays. The map starts one by writing {0, its number}.
struct SceneState {
    int CutsceneCounter = 0;        // The step of the scene; 0 until its first tap.
    double CutsceneSceneNumber = 0; // 0 for none, n while scene n plays, n + 0.5 once it has ended.
};

} // namespace kestrow
