/*
 * Walks greedily towards the target, one tile forward or back per call, and closes each tile on
 * entering it so that none is entered twice.
 */
#include "showdown/ai/path_finding.h"

namespace kestrow::showdown {

PathFinding::PathFinding(const Battle& battle, const Unit& walker, const Unit& target)
    : endPoint(target.cell), path{walker.cell} {
    // The walker and the target are exempt because their own cells count as taken; a closed target
    // could not be reached.
    for (const Cell cell : cellsWhere([&](Cell cell) { return !battle.isFree(cell); }))
        closed[tileIndex(cell)] = cell != walker.cell && cell != target.cell;
}

void PathFinding::step() {
    if (finished())
        return;
    std::optional<Cell> best;
    // Of equally good neighbours the first in this order wins.
    for (const Facing way : {Facing::Left, Facing::Up, Facing::Down, Facing::Right}) {
        const Cell next = path.back() + stepOf(way);
        if (onBoard(next) && !closed[tileIndex(next)] &&
            (!best || manhattan(next, endPoint) < manhattan(*best, endPoint)))
            best = next;
    }
    // Backing out of the start empties the path, which finished() takes as the end without a way.
    if (!best) {
        path.pop_back();
        return;
    }
    closed.set(tileIndex(*best));
    path.push_back(*best);
    if (*best != endPoint)
        entered.push_back(*best);
}

} // namespace kestrow::showdown
