#pragma once

#include "platform/platform.h"
#include "state/level_selection.h"
#include "state/requests.h"
#include "state/save_store.h"
#include "state/scene_state.h"

namespace kestrow {

// All that one run of the game shares: the platform's services and the game's own records. The shell owns it
// and hands it down by reference.
struct Context : Platform {
    explicit Context(const Host& host) : Platform(host), savedata1(state, host.saveFolder, console) {}

    GameState state;
    SaveStore savedata1;
    Requests requests;
    LevelSelection selection;
    SceneState scene;
    int TutorialCount = 0; // The page of River Rush's tutorial. The map and the story set it back to 0.
    bool ConnectedtoInternet = false;
};

} // namespace kestrow
