/*
 * Carries a level from its end to the next one or back to the map. finishLevel() saves and shows
 * the results, whose buttons either set LevelStartFlag again or request the stage select. Both
 * ways clear the level first, as does leaving by the pause overlay. Pausing is a toggle that holds
 * the tweens along with the overlay.
 */
#include "common/mode_screen.h"

namespace kestrow {

ModeScreen::ModeScreen(Context& context, std::string_view symbol, std::string instanceName)
    : Screen(context, symbol, std::move(instanceName)),
      levelovermenu(
          context, [this] { TryAgainFunc(); }, [this] { ReturntoStageSelectFunc(); }),
      pausescreen(context.assets.make("PauseScreen", "pausescreen")) {
    // The press on ExitStage goes on to the overlay, which then resumes.
    hooks += (*pausescreen)["ExitStage"].pressed.connect([this] {
        ExitGame();
        onExit();
    });
    hooks += pausescreen->pressed.connect([this] { OnBackPress(); });
}

void ModeScreen::OnBackPress() {
    Paused = !Paused;
    if (Paused) {
        context.valueTweens.pause(Hold::Paused);
        clip->add(pausescreen);
        onPause();
    } else {
        context.valueTweens.resume(Hold::Paused);
        pausescreen->detach();
        onResume();
    }
}

// The back key still reaches a screen under the closing curtain, and that pause must not outlast it.
void ModeScreen::handleLeft() {
    // A level asked for but not yet built must not start when the screen is next entered.
    LevelStartFlag = false;
    takeDown();
    if (Paused)
        OnBackPress();
}

void ModeScreen::finishLevel(const LevelResults& results) {
    InGame = false;
    context.savedata1.write(context.state.TotalGold, context.state.TotalDiamonds);
    context.savedata1.flush();
    levelovermenu.show(*clip, results);
    // The results were just attached on top and would otherwise cover an open pause overlay.
    raisePauseScreen();
}

void ModeScreen::ExitGame() {
    takeDown();
    context.requests.GoToStageSelect = true;
}

void ModeScreen::TryAgainFunc() {
    InGame = false;
    levelovermenu.dismiss();
    clearLevel();
    LevelStartFlag = true;
    countLevelPlayed();
}

void ModeScreen::ReturntoStageSelectFunc() {
    // ExitGame() does not count the level, so it is counted here, and leaving by the pause overlay
    // adds nothing.
    ExitGame();
    countLevelPlayed();
}

void ModeScreen::takeDown() {
    InGame = false;
    levelovermenu.hide();
    clearLevel();
}

void ModeScreen::countLevelPlayed() {
    if (!countsAsPlayed())
        return;
    ++context.state.LevelsPlayed;
    context.savedata1.write(context.state.LevelsPlayed);
}

} // namespace kestrow
