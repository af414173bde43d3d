#pragma once

#include "common/level_over_menu.h"
#include "common/screen.h"

namespace kestrow {

// What the five modes have in common: a level is asked for by a flag, the back key pauses, and the level ends
// in the results, from which the player tries again or goes back to the map. A mode builds its level in
// everyFrame() when it finds LevelStartFlag, and clears the flag.
class ModeScreen : public Screen {
public:
    ModeScreen(Context& context, std::string_view symbol, std::string instanceName);

    void OnBackPress() final;
    void handleLeft() final;

    bool LevelStartFlag = false;

protected:
    // Takes away every piece, hook, timer and tween of the level. It may be called when there is none.
    virtual void clearLevel() = 0;
    // For the mode's own timers, and whatever else its pause does. `Paused` has changed already.
    virtual void onPause() {}
    virtual void onResume() {}
    // The level has been left by the pause overlay.
    virtual void onExit() {}
    // Whether Try Again and Return count towards the map's prompt.
    virtual bool countsAsPlayed() const { return true; }

    // Ends play, saves the balances and shows the results. The mode has paid by then.
    void finishLevel(const LevelResults& results);
    // Leaves for the map without counting a level played.
    void ExitGame();
    void countLevelPlayed();
    // A level can be built or can end under the pause overlay, which must stay within reach.
    void raisePauseScreen() { pausescreen->raiseToTop(); }

    bool InGame = false;
    bool Paused = false;
    LevelOverMenu levelovermenu;

private:
    void TryAgainFunc();
    void ReturntoStageSelectFunc();
    void takeDown();

    NodePtr pausescreen;
};

} // namespace kestrow
