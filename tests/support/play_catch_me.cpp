#include "support/play_catch_me.h"

namespace kestrow {

void enterCatchMe(TestGame& game, int stage) {
    game->enterCatchMe(stage);
    game.waitForCurtain();
}

void winCatchMe(TestGame& game, int /*stage*/) {
    if (game.showing("tutorialscreen1"))
        game->tap("tutorialscreen1");
    // The hero stands still. The devil comes out from under any block long before five of them have hit him.
    game->tap("Tile0");
    game.waitUntil([&] {
        if (game.showing("LevelOverMenu"))
            return true;
        const Point devil = game->node("devilpursuit").stageBounds().centre();
        game->press(devil);
        game->release(devil);
        return false;
    });
    game.waitFor("LevelOverMenu.Return");
}

} // namespace kestrow
