/*
 * Plays River Rush by first running a model of the river with no blocks on it, to learn which way
 * the water takes to its goals. digRiver turns those ways into a list of covered cells, nearest
 * the source first, and digRiverCell brings each into the open and taps it. The water already runs
 * by then, so cells it reaches first must be dug first.
 */
#include "support/play_river_rush.h"

#include "common/block.h"
#include "modes/river_rush/river.h"

#include <algorithm>
#include <set>

namespace kestrow {
namespace {

using namespace river;

constexpr int FramesPerTap = 7;
constexpr Rect InTheOpen{30, 110, 420, 620};

Point middleOf(TestGame& game, Cell cell) {
    const Point corner = game->node("TestScene.Board").position();
    return corner + Point{cell.column + 0.5, cell.row + 0.5} * Block::Size;
}

bool blockAt(TestGame& game, Point point) {
    const Node* hit = game->context().stage.root().hitTest(point);
    return hit && hit->name == "maskbg";
}

} // namespace

void startRiver(TestGame& game) {
    for (const char* page : {"TutorialScreen2", "Tutorial5", "Tutorial6", "Tutorial7", "Tutorial8",
                             "Tutorial9", "Tutorial10", "Tutorial11"})
        if (game.showing(page))
            game->tap(page);
    game->tap("StartWaterFlow.ClickHere");
}

void digRiverCell(TestGame& game, Cell cell) {
    if (const Point place = middleOf(game, cell); !InTheOpen.contains(place)) {
        // A place 300 to the right of Middle asks for -300 and gets -220, so the drag pulls the
        // board left by a bounded step.
        const Point way{std::clamp(Middle.x - place.x, -220.0, 220.0),
                        std::clamp(Middle.y - place.y, -390.0, 390.0)};
        game.drag(Middle, Middle + way);
        game->frames(2 * FramesPerTap);
    }
    // The middle is looked up again for every tap, so the taps follow the board if it moves. The
    // tap takes two frames and the wait five, which makes FramesPerTap.
    for (int tap = 0; tap < 10 && blockAt(game, middleOf(game, cell)); ++tap) {
        game->tapAt(middleOf(game, cell));
        game->frames(FramesPerTap - 2);
    }
}

void digRiver(TestGame& game, int level, int wells) {
    // With nothing in its way, the water itself shows how it gets to each place.
    River model(*LevelArraySelection(level), [](Cell) { return false; });
    // The model must run to its end, because the walk back below needs the entry side of each cell
    // that it passes.
    model.start();
    while (!model.over())
        model.advance(model.FlowSpeed);

    std::set<std::pair<std::size_t, Cell>> byDistance;
    for (const Cell goal : model.cells()) {
        const int code = model.at(goal).code;
        // Only well cells lower the count, so the end always stays in. With `wells` at 1, the
        // first well passes and the second is skipped.
        if (code != EndCode && (code != WellCode || wells-- <= 0))
            continue;
        std::vector<Cell> way;
        // Goes against the flow, from the goal through each cell's entry side, until it steps off
        // the river.
        for (Cell cell = goal; model.has(cell); cell = cell + stepTo(model.at(cell).entry.value()))
            way.push_back(cell);
        // In a way of five cells the goal gets distance 5 and the cell at the source 1. Cells
        // shared by several ways have the same distance in each, so the set keeps them once.
        for (std::size_t step = 0; step < way.size(); ++step)
            if (way[step].row >= FirstCoveredRow && way[step].row < FirstCoveredRow + BlockRows)
                byDistance.emplace(way.size() - step, way[step]);
    }
    for (const auto& [distance, cell] : byDistance)
        digRiverCell(game, cell);
}

void winRiverRush(TestGame& game, int level) {
    startRiver(game);
    digRiver(game, level);
    game->tap("SpeedUpButton");
    game.waitFor("LevelOverMenu");
}

} // namespace kestrow
