#include "shell/shell.h"

#include "awards/award_check.h"

#include <algorithm>
#include <utility>

namespace kestrow {
namespace {

constexpr int LastScene = 7;

} // namespace

Shell::Shell(Context& context, Node& root)
    : context(context),
      root(root),
      cutsceneclass(context),
      testscene(context),
      mainmenu(context),
      stageselect(context),
      pictorialgame(context),
      prospectorgame(context),
      pursuitgame(context),
      battlegame(context),
      optionsmenu(context, root, [this](bool on) { stageselect.showLegend(on); }),
      creditsmenu(context),
      curtain(context, root, mainmenu),
      awardnotification(context, context.assets.make("AwardNotification", "awardnotification"),
                        Banner::Place::Right),
      characterunlockednotification(
          context, context.assets.make("CharacterUnlockedNotification", "characterunlockednotification"),
          Banner::Place::Left),
      exitmenu(context.assets.make("ExitConfirmationMenu", "exitmenu")),
      savedExitWords((*exitmenu)["Panel.Words"].text()),
      music(context,
            [this] {
                return Music::Audience{stageselect.shown(),
                                       mainmenu.shown() || optionsmenu.shown() || creditsmenu.shown()};
            }),
      signIn(context, root, mainmenu.node()["GPGIcon"]),
      savenotice(context),
      damagenotice(context, root) {
    context.console.debug("menusshowed");
    hooks += context.clock.everyFrame.connect([this] { everyFrame(); });
    hooks += (*exitmenu)["Panel.No"].pressed.connect([&context] { context.requests.AddExitMenu = true; });
    hooks += (*exitmenu)["Panel.Yes"].pressed.connect([&context] { context.device.quit(); });
    hooks += curtain.swapped.connect([this] {
        optionsmenu.raiseDialog();
        // The player who leaves a level whose save failed must still read so: the next screen, which came in
        // on top, does not cover the sign, whose run of failures may go on there without another.
        raiseSaveNotice();
        // The closing scene begins while the curtain closes, and must outlast it.
        for (int scene = 1; scene <= LastScene; ++scene)
            if (const NodePtr clip = cutsceneclass.clipOf(scene);
                clip && clip->attached() && !this->context.scene.plays(scene))
                this->context.requests.RemoveCutscene[scene] = true;
    });
}

void Shell::everyFrame() {
    if (AwardCheck(context))
        showBanner(awardnotification);
    cutsceneclass.everyFrame();
    showWaitingScene();
    for (int& stock : context.state.ItemsArray)
        stock = std::max(stock, 0);
    music.everyFrame();
    forEachShown(&Screen::everyFrame);
    serveRequests();
    removeFinishedScenes();
    if (std::exchange(context.requests.CharacterRecentlyUnlocked, false))
        showBanner(characterunlockednotification);
    if (std::exchange(context.requests.AddExitMenu, false))
        toggleExitMenu();
    if (savenotice.hasNews())
        showBanner(savenotice.banner);
    damagenotice.keepOnTop();
}

void Shell::serveRequests() {
    const auto serve = [](bool& flag, auto&& handler) {
        if (flag)
            handler();
        flag = false;
    };
    Requests& requests = context.requests;
    serve(requests.GoToGameStage, [this] { enterLevel(testscene, Track::RiverRush); });
    serve(requests.GoToStageSelect, [this] { GoToStageSelectFunc(); });
    serve(requests.GotoMainMenu, [this] { GoToMainMenuFunc(); });
    serve(requests.GoToPicGameStage, [this] { enterLevel(pictorialgame, Track::Signs); });
    serve(requests.GoToProspectGameStage, [this] { enterLevel(prospectorgame, Track::GoldRush); });
    serve(requests.GoToPursuitGameStage, [] {});
    serve(requests.GoToBattleGameStage, [this] { enterLevel(battlegame, Track::Showdown); });
    serve(requests.GoToOptionsMenu, [this] { leaveMainMenuFor(optionsmenu); });
    serve(requests.GoToCreditsMenu, [this] { leaveMainMenuFor(creditsmenu); });
    serve(requests.ResetGameData, [this] { ResetGameDataFunc(); });
}

void Shell::forEachShown(void (Screen::*action)()) {
    for (Screen* screen : std::initializer_list<Screen*>{
             &testscene, &stageselect, &pictorialgame, &prospectorgame, &pursuitgame, &battlegame, &mainmenu})
        if (screen->shown())
            (screen->*action)();
}

// A scene stays above everything until its first tap, but for the sign that progress was not saved, which
// lets touches through.
void Shell::showWaitingScene() {
    const std::optional<int> scene = context.scene.playing();
    if (context.scene.CutsceneCounter != 0 || !scene)
        return;
    if (NodePtr clip = cutsceneclass.clipOf(*scene)) {
        root.add(std::move(clip));
        raiseSaveNotice();
    }
}

void Shell::raiseSaveNotice() {
    if (Node& sign = savenotice.banner.node(); sign.attached())
        sign.raiseToTop();
}

void Shell::removeFinishedScenes() {
    for (int scene = 1; scene <= LastScene; ++scene)
        if (const NodePtr clip = cutsceneclass.clipOf(scene);
            clip && std::exchange(context.requests.RemoveCutscene[scene], false))
            clip->detach();
}

void Shell::showBanner(Banner& banner) {
    banner.show(root);
    curtain.raise();
}

// A scene would cover the dialog, and a change that a touch asked for in the frame of the key takes the map
// away from under it. The map asked for the dialog when it found nothing open, but a touch in the frame of
// the key may have opened something since, which the key would close first: the awards page would even hide
// the dialog. The dialog must not promise a save that was not made: what is only in memory, such as an
// award's diamonds, is flushed as it opens, the achievements with the save, and its words follow that flush
// as the sign does.
void Shell::toggleExitMenu() {
    if (exitmenu->attached()) {
        exitmenu->detach();
    } else if (!cutsceneclass.playing() && !changing() && !stageselect.overlaid() &&
               !context.service->showingAchievements()) {
        context.savedata1.flush();
        context.service->flush();
        const std::optional<SaveNotice::Unsaved> unsaved = savenotice.failing();
        (*exitmenu)["Panel.Words"].setText(!unsaved                    ? savedExitWords
                                           : unsaved->achievementsOnly ? UnsavedAchievementsExitWords
                                                                       : UnsavedExitWords);
        root.add(exitmenu);
    }
}

// From the touch that asks for another screen until that screen is open, the key would go to the one being
// left: it would pause a level on its way out, ask over the next screen whether to leave the game, or quit
// from a main menu that is going. A scene covers the screen that would take it.
void Shell::OnKeyPress() {
    if (damagenotice.shown()) {
        damagenotice.close();
        return;
    }
    if (changing() || cutsceneclass.playing())
        return;
    forEachShown(&Screen::OnBackPress);
}

// Try Again asks for its level anew, which the screen builds in its next frame.
bool Shell::changing() const {
    const auto rebuilding = [](const ModeScreen* screen) {
        return screen->shown() && screen->LevelStartFlag;
    };
    const std::initializer_list<const ModeScreen*> levels{&testscene, &pictorialgame, &prospectorgame,
                                                          &pursuitgame, &battlegame};
    return context.requests.changeAsked() || curtain.changing() || std::ranges::any_of(levels, rebuilding);
}

void Shell::handleDeactivate() {
    music.pause();
    forEachShown(&Screen::handleDeactivate);
    context.valueTweens.pause(Hold::Inactive);
}

void Shell::handleActivate() {
    music.ResumeBGM();
    forEachShown(&Screen::handleActivate);
    context.valueTweens.resume(Hold::Inactive);
}

void Shell::enterLevel(ModeScreen& screen, std::string_view track) {
    if (!stageselect.shown() || context.requests.ResetGameData)
        return;
    startLevel(screen);
    music.crossFade(Music::Slot::Map, Music::Slot::Gameplay, track, 1);
}

// A reset must not reach a level: it would erase the selection that the level is built and paid by.
void Shell::startLevel(ModeScreen& screen) {
    optionsmenu.closeDialog();
    curtain.TransitionClose(screen);
    screen.LevelStartFlag = true;
}

// Only where a marker could be touched: under the exit dialog, the awards page or a scene none can, and the
// level would come in beneath them; and from a touch that asks for another screen the map takes no more.
bool Shell::enterCatchMe(int stage) {
    if (!stageselect.shown() || curtain.closing() || context.requests.changeAsked() || exitmenu->attached() ||
        context.service->showingAchievements() || cutsceneclass.playing())
        return false;
    context.selection = map::selectionOf({Family::CatchMe, stage});
    startLevel(pursuitgame);
    return true;
}

void Shell::GoToStageSelectFunc() {
    if (mainmenu.shown()) {
        stageselect.showStart();
        music.crossFade(Music::Slot::MainMenu, Music::Slot::Map, Track::Map, 3);
    } else {
        music.crossFade(Music::Slot::Gameplay, Music::Slot::Map, Track::Map, 1);
    }
    curtain.TransitionClose(stageselect);
    advancePromptStep();
    LevelSelection& selection = context.selection;
    selection = {.BattleStageSelectValue = selection.BattleStageSelectValue,
                 .BattleStageSelectType = selection.BattleStageSelectType};
    stageselect.LevelCheck();
}

void Shell::advancePromptStep() {
    GameState& state = context.state;
    const auto won = [&](LevelId level) { return diamondsOn(state, level) >= 1; };
    if (state.MenuPromptCount == PromptStep::Nothing && !won({Family::RiverRush, 1}))
        state.MenuPromptCount = PromptStep::Welcome;
    // No marker leads to Catch Me, so in play the second prompt never comes.
    if (state.MenuPromptCount == PromptStep::WelcomeSeen && won({Family::GoldRush, 2}) &&
        won({Family::CatchMe, 2}) && won({Family::Signs, 2}) && won({Family::RiverRush, 3}))
        state.MenuPromptCount = PromptStep::Crowdfunding;
}

void Shell::GoToMainMenuFunc() {
    if (stageselect.shown())
        music.crossFade(Music::Slot::Map, Music::Slot::MainMenu, Track::MainMenu, 1);
    if (stageselect.shown() || optionsmenu.shown() || creditsmenu.shown())
        curtain.TransitionClose(mainmenu);
}

void Shell::leaveMainMenuFor(Screen& screen) {
    if (mainmenu.shown())
        curtain.TransitionClose(screen);
}

void Shell::ResetGameDataFunc() {
    context.savedata1.reset();
    context.requests.RemoveCutscene = {};
    context.requests.CharacterRecentlyUnlocked = false;
    stageselect.forgetProgress();
    context.savedata1.flush();
    context.console.debug("Data Cleared");
    context.requests.GotoMainMenu = true;
    music.crossFade(Music::Slot::Map, Music::Slot::MainMenu, Track::MainMenu, 1);
}

} // namespace kestrow
