#pragma once

#include "map/stage_select.h"
#include "modes/catch_me/pursuit_game.h"
#include "modes/gold_rush/prospector_game.h"
#include "modes/river_rush/test_scene.h"
#include "modes/signs/pictorial_game.h"
#include "shell/banner.h"
#include "shell/curtain.h"
#include "shell/menus.h"
#include "shell/music.h"
#include "shell/save_notice.h"
#include "shell/sign_in.h"
#include "showdown/engine/battle_game.h"
#include "story/cutscenes/cutscene_class.h"

namespace kestrow {

// The game once it has started: one of every screen, and the main loop that steps them and serves their
// requests. No screen knows of another; they meet only here.
class Shell {
public:
    // Shows the main menu on `root`. The save has been loaded.
    Shell(Context& context, Node& root);

    void OnKeyPress(); // The back key.
    void handleDeactivate();
    void handleActivate();

    // Tells whether the map was in view to enter it from, with neither the exit dialog, the awards page nor a
    // scene over it.
    bool enterCatchMe(int stage);

private:
    void everyFrame();
    void serveRequests();
    // From a request for another screen until that screen is open.
    bool changing() const;
    void forEachShown(void (Screen::*action)());
    void showWaitingScene();
    void raiseSaveNotice();
    void removeFinishedScenes();
    void showBanner(Banner& banner);
    void toggleExitMenu();

    void enterLevel(ModeScreen& screen, std::string_view track);
    void startLevel(ModeScreen& screen);
    void GoToStageSelectFunc();
    void GoToMainMenuFunc();
    void leaveMainMenuFor(Screen& screen);
    void advancePromptStep();
    void ResetGameDataFunc();

    Context& context;
    Node& root;

    CutsceneClass cutsceneclass;
    TestScene testscene;
    MainMenu mainmenu;
    StageSelect stageselect;
    PictorialGame pictorialgame;
    ProspectorGame prospectorgame;
    PursuitGame pursuitgame;
    BattleGame battlegame;
    OptionsMenu optionsmenu;
    CreditsMenu creditsmenu;

    Curtain curtain;
    Banner awardnotification;
    Banner characterunlockednotification;
    NodePtr exitmenu;
    std::string savedExitWords; // As the layout has them.
    static constexpr std::string_view UnsavedExitWords =
        "Your latest progress could not be saved. If you leave now, it may be lost.";
    static constexpr std::string_view UnsavedAchievementsExitWords =
        "Your latest achievements could not be saved. If you leave now, they may be lost.";
    Music music;
    SignIn signIn;
    SaveNotice savenotice;
    DamageNotice damagenotice; // Last, so that it comes up above everything.
    Connections hooks;
};

} // namespace kestrow
