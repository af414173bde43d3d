#pragma once

#include <array>

namespace kestrow {

// What the screens ask of the shell. They raise a flag; the main loop serves it and clears it.
struct Requests {
    bool GoToGameStage = false; // River Rush
    bool GoToStageSelect = false;
    bool GotoMainMenu = false;
    bool GoToPicGameStage = false;
    bool GoToProspectGameStage = false;
    bool GoToPursuitGameStage = false; // Served with no change of screen.
    bool GoToBattleGameStage = false;
    bool GoToOptionsMenu = false;
    bool GoToCreditsMenu = false;
    bool ResetGameData = false;

    bool CharacterRecentlyUnlocked = false;
    bool AddExitMenu = false;             // Toggles the exit dialog.
    std::array<bool, 8> RemoveCutscene{}; // By scene number.

    // A request that the shell has yet to serve, to leave the screen in view or to reset the game, which
    // then leaves it.
    bool changeAsked() const {
        return GoToGameStage || GoToStageSelect || GotoMainMenu || GoToPicGameStage ||
               GoToProspectGameStage || GoToPursuitGameStage || GoToBattleGameStage || GoToOptionsMenu ||
               GoToCreditsMenu || ResetGameData;
    }
};

} // namespace kestrow
