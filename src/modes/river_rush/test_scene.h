#pragma once

#include "common/board_pan.h"
#include "common/mode_screen.h"
#include "modes/river_rush/items.h"

namespace kestrow {

// The screen of River Rush: the player breaks the blocks over a river before the water gets to them.
class TestScene : public ModeScreen {
public:
    explicit TestScene(Context& context);
    ~TestScene() override;

    void everyFrame() override;

    // Those of the level that is built, if there is one.
    river::Items* items() const;

private:
    struct Level;

    void clearLevel() override;
    void onResume() override;

    void LevelStart();
    void StoryProgresser();
    void StartGame();
    void SpeedUpFunc();
    void BlockClicked(Block& block);
    void RoundOver();

    int stage = 0;
    std::unique_ptr<Level> level;
    std::optional<BoardPan> pan; // From the first start of play until the player leaves.
};

} // namespace kestrow
