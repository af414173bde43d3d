#include "bench/scenes.h"

#include "support/campaign.h"

#include <cmath>

namespace kestrow::bench {
namespace {

Scene draggedMap() {
    static constexpr Point Middle{240, 400};
    return {"map", 600,
            [](TestGame& game) {
                dragToMarker(game, "BattleStage8");
                game->press(Middle + Point{0, 150});
            },
            [](TestGame& game, int frame) {
                game->move(Middle + Point{std::sin(frame / 20.0) * 230, std::cos(frame / 31.0) * 300});
            }};
}

} // namespace

GameState benchSave() {
    return openWorld();
}

std::vector<Scene> scenes() {
    return {draggedMap()};
}

} // namespace kestrow::bench
