#pragma once

#include "showdown/rules/battle.h"

#include <bitset>

namespace kestrow::showdown {

// An enemy's way towards its target: a greedy search that backs out of dead ends, taken a step at a time.
// It ends within 121 steps, whether or not there is a way.
class PathFinding {
public:
    // Blocks and all other units are in the way, the fading ones too.
    PathFinding(const Battle& battle, const Unit& walker, const Unit& target);

    void step();
    bool finished() const { return solved() || path.empty(); }
    bool solved() const { return !path.empty() && path.back() == endPoint; }

    // Every tile that the search has entered but the target's, in order. Dead ends stay in it, so two entries
    // in a row need not be neighbours.
    const std::vector<Cell>& PathArray() const { return entered; }

private:
    Cell endPoint;
    std::bitset<BoardTiles> closed; // Not walkable, or entered before. The start is neither.
    std::vector<Cell> path;         // From the start to where the search stands.
    std::vector<Cell> entered;
};

} // namespace kestrow::showdown
