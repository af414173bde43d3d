#pragma once

#include "common/mode_screen.h"
#include "modes/catch_me/field.h"

namespace kestrow {

// Catch Me: the hero steps clear of rising blocks while the player taps the devil down. The screen runs a
// Chase by touches, frames and two timers, sounds what happens, and has a Field show it.
class PursuitGame : public ModeScreen {
public:
    explicit PursuitGame(Context& context);

    void everyFrame() override;
    void handleDeactivate() override;
    void handleActivate() override;

private:
    struct Level {
        Level(Context& context, Node& parent, const catch_me::StageEntry& stage);

        catch_me::Chase chase;
        catch_me::Field field;
        bool devilRoams; // He teleports on a timer too, not only to defend himself.
        bool TileTimerStarted = false;
        Connections hooks;
    };

    void clearLevel() override;
    void onPause() override { stopTimers(); }
    void onResume() override { startTimers(); }
    bool countsAsPlayed() const override { return false; }

    void StartGame();
    void playFrame();
    void TileClicked(Cell cell);
    void DevilClicked();
    void AdvanceBlocks();
    void defendDevil();
    void DevilDodge();
    void RoundOver();
    // Starts those that the level has running at this point, unless it is paused or over.
    void startTimers();
    void stopTimers();

    catch_me::PursuitArrays stages;
    std::optional<Level> level;
    Timer tileTimer;
    Timer devildodgeTimer;
};

} // namespace kestrow
