/*
 * Takes a test from the map into a level by touches, and builds a save in which the way is open.
 * Entering a level first selects it, and selecting first drags its marker into view. What the
 * stage shows decides the next touch, so the map must be showing when these calls begin. A scene
 * that cannot be skipped, or a map with no bare ground, ends in an exception.
 */
#include "support/campaign.h"

#include "map/progression.h"

#include <algorithm>
#include <cmath>

namespace kestrow {
namespace {

constexpr double LongestDrag = 200;

// A point near the middle where the finger lands on the map, and neither on a marker nor on the info box.
Point bareGround(TestGame& game) {
    Node& root = game->context().stage.root();
    const Node& ground = game->node("StageSelectMap.Ground");
    // Keeping 200 away from each edge lets the longest drag go in any direction without leaving
    // the stage.
    for (int y = LongestDrag; y < StageHeight - LongestDrag; y += 20)
        for (int x = LongestDrag; x < StageWidth - LongestDrag; x += 20)
            if (const Node* hit = root.hitTest({1.0 * x, 1.0 * y}); hit && hit->parent() == &ground)
                return {1.0 * x, 1.0 * y};
    throw std::runtime_error("something covers the map");
}

// Skip cannot be reached until the scene has opened, and a tap that misses it moves the scene on a step.
void skipScene(TestGame& game) {
    constexpr int MoreThanATap = 10;
    const SceneState& scene = game->context().scene;
    for (int attempt = 0; attempt < 40; ++attempt) {
        game.seconds(0.5);
        const int before = scene.CutsceneCounter;
        if (game.showing("Skip"))
            game->tap("Skip");
        else
            game->tapAt(Middle);
        // A jump of more than ten tells a skip from a plain step: from 3, a counter of 4 means
        // another attempt, and 14 means done.
        if (scene.CutsceneCounter > before + MoreThanATap)
            return;
    }
    throw std::runtime_error("the scene cannot be skipped");
}

} // namespace

GameState openWorld() {
    GameState state = seasonedState();
    const auto& entries = map::mainRoad();
    // Adding to the index, rather than taking one from the size, keeps an empty road from wrapping
    // round.
    for (std::size_t index = 0; index + 1 < entries.size(); ++index)
        diamondsOn(state, entries[index].battle) = 1;
    constexpr std::size_t Powell = 1, Austin = 2, Malcolm = 5;
    for (const std::size_t hero : {Powell, Austin, Malcolm})
        state.CharacterUnlockedArray[hero] = 1;
    state.CharacterLevelArray[Malcolm] = 3;
    state.CharacterBattleArray[Malcolm] = battleRow(125, 14, 70);
    return state;
}

void dragToMarker(TestGame& game, std::string_view marker) {
    const Node& target = game->node("StageSelectMap." + std::string(marker));
    // NaN equals nothing, so the first pass is sure to run. The loop ends once a drag leaves the
    // marker where it was, whether centred or held back by the map's edge. A marker 450 right of
    // the middle asks for a drag of -200 first, and the rest is measured afresh.
    for (Point before{NAN, NAN}; before != target.stageBounds().centre();) {
        before = target.stageBounds().centre();
        const Point way = Middle - before;
        const Point from = bareGround(game);
        game.drag(from, from + Point{std::clamp(std::round(way.x), -LongestDrag, LongestDrag),
                                     std::clamp(std::round(way.y), -LongestDrag, LongestDrag)});
    }
}

void selectLevel(TestGame& game, std::string_view marker) {
    dragToMarker(game, marker);
    if (game.showing("SSInfo"))
        game->back();
    game->tap("StageSelectMap." + std::string(marker));
}

void enterLevel(TestGame& game, std::string_view marker) {
    selectLevel(game, marker);
    game->tap("SSInfo.Enter");
    if (!game.showing("TransitionIMG")) {
        skipScene(game);
        game.waitFor("TransitionIMG");
    }
    game.waitForCurtain();
}

} // namespace kestrow
