#pragma once

#include <optional>

namespace kestrow {

// Which story scene plays. The scene number is n while scene n is set up or played, and n + 0.5 once it has
// ended: one marker for every scene, which stands until another scene starts or the map goes to the main
// menu, and which keeps a scene from playing again before its level. The map starts a scene by writing
// {0, its number}.
struct SceneState {
    static constexpr double NoScene = 0;
    static constexpr double PlayedMark = 0.5;

    int CutsceneCounter = 0;              // The step of the scene; 0 until its first tap.
    double CutsceneSceneNumber = NoScene; // See above.

    static constexpr SceneState starting(int scene) { return {0, static_cast<double>(scene)}; }
    static constexpr SceneState played(int scene) { return {0, scene + PlayedMark}; }

    bool plays(int scene) const { return CutsceneSceneNumber == scene; }
    bool justPlayed(int scene) const { return CutsceneSceneNumber == scene + PlayedMark; }
    // The scene that is being set up or played, if any.
    std::optional<int> playing() const {
        const auto whole = static_cast<int>(CutsceneSceneNumber);
        return whole > 0 && plays(whole) ? std::optional(whole) : std::nullopt;
    }
};

} // namespace kestrow
