#pragma once

#include "common/rank.h"
#include "common/tips.h"
#include "platform/platform.h"

namespace kestrow {

struct LevelResults {
    struct Line {
        std::string title;
        std::string count;
    };

    Rank rank = Rank::F;
    int diamonds = 0; // Those of the rank, whether or not they are new.
    std::array<Line, 4> lines = {};
    std::optional<TipTable> tips = {}; // Without a table the tip line stays as it is drawn.
    bool buttonsWait = true;           // Try Again and Return come only once the reveal has ended.
};

// The results of a level, for every mode. It uncovers the diamonds one by one and then brings in the rank.
class LevelOverMenu {
public:
    LevelOverMenu(Platform& platform, std::function<void()> tryAgain, std::function<void()> returnToMap);

    // Attaches a clean menu on top of the screen and starts the reveal.
    void show(Node& screen, const LevelResults& results);
    // Takes the menu away. A reveal that is under way is still heard to its end.
    void dismiss();
    // Also ends the reveal.
    void hide();
    bool showing() const { return menu && menu->attached(); }

private:
    void PlaceDiamond();
    void showButtons(bool visible);

    Platform& platform;
    TipNoticeClass tips;
    std::function<void()> tryAgain;
    std::function<void()> returnToMap;
    Piece menu;
    Connections hooks;
    Timer diamondTimer;
    int diamondsEarned = 0;
    int PlaceDiamondCounter = 0;
};

} // namespace kestrow
