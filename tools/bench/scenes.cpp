/*
 * Builds the scenes to be measured and the save they start from. A scene's reach plays from the
 * map to the moment worth timing, and its touch then works from the frame number alone, so the
 * finger does the same on each run. In the two dragging scenes reach ends with the finger still
 * pressed, and touch relies on that to go on with the same drag.
 */
#include "bench/scenes.h"

#include "support/campaign.h"
#include "support/play_battle.h"
#include "support/play_river_rush.h"

#include <cmath>

namespace kestrow::bench {
namespace {

Scene draggedMap() {
    return {"map", 600,
            [](TestGame& game) {
                dragToMarker(game, "BattleStage8");
                game->press(Middle + Point{0, 150});
            },
            [](TestGame& game, int frame) {
                // The two swings have different periods, about 126 and 195 frames, so the path
                // keeps shifting instead of retracing one loop.
                game->move(Middle + Point{std::sin(frame / 20.0) * 230, std::cos(frame / 31.0) * 300});
            }};
}

// Once the river is dug, with the board dragged to and fro over the running water.
Scene riverInFlow() {
    return {"river_rush_10", 600,
            [](TestGame& game) {
                enterLevel(game, "Stage10");
                startRiver(game);
                digRiver(game, 10);
                game.drag(Middle, Middle + Point{0, 300});
                game->press(Middle);
            },
            [](TestGame& game, int frame) {
                // Both sines are zero at frame 0, so the drag begins where reach pressed, without
                // a jump.
                game->move(Middle + Point{std::sin(frame / 40.0) * 100, std::sin(frame / 55.0) * 150});
            }};
}

Scene fallingDirt() {
    // With no touch given, Scene's default stays, which does nothing but can still be called
    // before each frame.
    return {"gold_rush_10", 1200, [](TestGame& game) {
                enterLevel(game, "ProspectStage10");
                game->tap("StartProspectLevel.ClickHere");
                game.seconds(10);
            }};
}

// From the touch that sets it off until the dust has settled.
Scene quake() {
    static constexpr std::size_t Austin = 2;
    return {"battle_20_quake", 100,
            [](TestGame& game) {
                enterLevel(game, "BattleStage20");
                startBattle(game);
                tapThroughDialogue(game);
                game.waitFor("EndTurn");
                tapTile(game, fighters(game).at(Austin).cell);
                game->tap("ActionSelectMenu.Special");
                game->tap("SpecialSelectMenu.Special4");
            },
            [](TestGame& game, int frame) {
                // The tap falls within the first measured frame; the other 99 run untouched.
                if (frame == 0) {
                    game->press(Middle);
                    game->release(Middle);
                }
            }};
}

Scene townScene() {
    return {"scene_4", 1200,
            [](TestGame& game) {
                selectLevel(game, "PicStage5");
                game->tap("SSInfo.Enter");
            },
            [](TestGame& game, int frame) {
                // Frames 0, 30, 60 and so on up to 1170 get a tap, 40 in all.
                if (frame % 30 == 0) {
                    game->press(Middle);
                    game->release(Middle);
                }
            }};
}

} // namespace

GameState benchSave() {
    GameState save = openWorld();
    save.Purchased.fill(true);
    // Entries past HeroCount keep what openWorld gave them.
    std::fill_n(save.CharacterUnlockedArray.begin(), HeroCount, 1);
    return save;
}

std::vector<Scene> scenes() {
    return {draggedMap(), riverInFlow(), fallingDirt(), quake(), townScene()};
}

} // namespace kestrow::bench
