/*
 * Brings a running game back to the map, and walks the nodes that are showing. returnToMap lets
 * time pass, asks onBareMap whether the map is uncovered, and if not makes one move towards it.
 * onBareMap and tryTap judge by a hit test from the stage root, so what counts is the topmost node
 * at a point, not whether a node exists.
 */
#include "whole_game/wandering.h"

#include "support/play_scene.h"

#include <algorithm>
#include <numeric>

namespace kestrow {
namespace {

// What lies on top in the middle of the stage tells where the player is.
bool onBareMap(TestGame& game) {
    // Null when no map is showing; the climb below then ends in null too, which gives false.
    const Node* map = game->find("StageSelectMap");
    Node& root = game->context().stage.root();
    for (const Point point : {Point{240, 400}, Point{120, 250}, Point{360, 550}}) {
        const Node* node = root.hitTest(point);
        while (node && node != map)
            node = node->parent();
        if (!node)
            return false;
    }
    return true;
}

// Taps the control only if the finger would land on it.
bool tryTap(TestGame& game, std::string_view path) {
    const Node* control = game->find(path);
    if (!control || !StageArea.contains(control->stageBounds().centre()))
        return false;
    const Point centre = control->stageBounds().centre();
    // The topmost node may be a part of the control, so the climb accepts a hit on a descendant. A
    // hit on something that covers the control climbs past it and fails.
    for (const Node* node = game->context().stage.root().hitTest(centre); node; node = node->parent()) {
        if (node == control) {
            game->tapAt(centre);
            return true;
        }
    }
    return false;
}

} // namespace

// The root itself is not visited. A hidden node hides its whole subtree, even children marked
// visible.
void forEachShowing(const Node& root, const std::function<void(const Node&)>& visit) {
    for (const NodePtr& child : root.children()) {
        if (child->visible) {
            visit(*child);
            forEachShowing(*child, visit);
        }
    }
}

int diamondsEarned(const GameState& state) {
    const auto sum = [](const auto&... entries) {
        return (std::reduce(entries.begin(), entries.end()) + ...);
    };
    return sum(state.LevelDiamondArray, state.PictorialLevelDiamondArray, state.ProspectorLevelDiamondArray,
               state.BattleStoryLevelDiamondArray, state.BattleNormalLevelDiamondArray);
}

void returnToMap(TestGame& game) {
    game->setActive(true);
    for (int attempt = 0; attempt < 60; ++attempt) {
        game.seconds(3); // Longer than the curtain takes.
        if (onBareMap(game))
            return;
        const auto ways = {"ExitConfirmationMenu.No",  "RestConfirmationMenu.No",
                           "AchievementsScreen.Close", "PauseScreen.ExitStage",
                           "LevelOverMenu.Return",     "StageSelect.Continue",
                           "OptionsMenu.Return",       "CreditsMenu.Return",
                           "MainMenu.StartGame",       "Skip"};
        // none_of stops at the first tap that lands, so an attempt makes one move, and the order
        // of the list decides which.
        if (std::ranges::none_of(ways, [&](const char* path) { return tryTap(game, path); })) {
            if (scenePlaying(game))
                game->tapAt({240, 400});
            else
                game->back();
        }
    }
    const auto picture = std::filesystem::temp_directory_path() / "kestrow-stuck.png";
    game->shot(picture);
    throw std::runtime_error("the map cannot be reached; see " + picture.string());
}

} // namespace kestrow
