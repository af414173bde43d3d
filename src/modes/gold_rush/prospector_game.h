#pragma once

#include "common/mode_screen.h"
#include "modes/gold_rush/field.h"
#include "modes/gold_rush/field_view.h"

namespace kestrow {

// The Gold Rush screen. It offers a level, runs its field by the clock and the finger, and pays for the
// nuggets that are in their bins when the third arrives or the player cashes in. The pause overlay stops
// nothing here.
class ProspectorGame : public ModeScreen {
public:
    explicit ProspectorGame(Context& context);

    void everyFrame() override;
    void handleDeactivate() override;
    void handleActivate() override;

private:
    // All that lasts from the start tap until the level is left. It moves on under the results.
    struct Play {
        Play(const Assets& assets, Node& screen, int level);

        gold::Field field;
        gold::FieldView view;
        Piece binMarks;
        Piece cashingold;
        Connections hooks;
    };

    void clearLevel() override;
    void onExit() override { countLevelPlayed(); }

    void StartGame();
    void init();
    void update();
    void tapField();
    void DirtDropfunc();
    void CashinGoldFunc();

    int level = 0;
    Piece startPanel;
    Piece tutorialscreen3;
    Connections offerHooks;

    std::optional<Play> play;
    Timer dirtTimer;
    double timestep = gold::Timestep;
    std::int64_t startTime = 0;
    std::int64_t currentTime = 0;
};

} // namespace kestrow
