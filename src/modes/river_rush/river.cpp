/*
 * Moves water through a grid of tiles until it reaches the end or can go no further. After start
 * lets it into the source, each advance ages the wet tiles and then passes water from the newly
 * filled pipes to their neighbours through flowInto, which decides whether a tile takes it. A
 * tile's entry is never cleared once set, so no tile fills twice. Wells and the end count from the
 * moment water enters them, not when they are full.
 */
#include "modes/river_rush/river.h"

#include <algorithm>

namespace kestrow::river {
namespace {

constexpr unsigned AllSides = North | East | South | West;

// By tile code.
constexpr TileKind Kinds[] = {
    {"North_South_Grnd", North | South, North},
    {"Base_Grnd", 0, 0},
    {"North_South_Grnd", North | South, North},
    {"West_East_Grnd", West | East, West | East},
    {"All_Four_Grnd", AllSides, North},
    {"North_East_Grnd", North | East, North},
    {"East_South_Grnd", East | South, East},
    {"South_West_Grnd", South | West, West},
    {"West_North_Grnd", West | North, North},
    {"North_East_South_Grnd", North | East | South, North},
    {"East_South_West_Grnd", East | South | West, West | East},
    {"South_West_North_Grnd", South | West | North, North},
    {"West_North_East_Grnd", West | North | East, North},
    {"Well_Grnd", AllSides, AllSides},
};

// The end and the wells take water and pass none on.
bool isPipe(const River::Tile& tile) {
    return tile.code != EndCode && tile.code != WellCode;
}

} // namespace

const TileKind& River::Tile::kind() const {
    return Kinds[code];
}

// `meetsBlock` is only stored here and first asked once start runs, so it may refer to objects
// that the caller builds after the river.
River::River(const LevelRecord& record, std::function<bool(Cell)> meetsBlock)
    : FlowSpeed(record.secondsPerTile),
      mapWidth(record.width()),
      source(record.source()),
      meetsBlock(std::move(meetsBlock)) {
    for (int row = 0; row < RiverRows; ++row) {
        for (int column = 0; column < mapWidth; ++column) {
            // Row by row, the order in which indexOf counts, so that cells()[i] and the i-th tile
            // belong together.
            allCells.push_back({column, row});
            arrayRiver.push_back({record.codeAt({column, row})});
            TotalWells += arrayRiver.back().code == WellCode;
        }
    }
}

void River::start() {
    flowInto(source, North);
}

void River::advance(double seconds) {
    std::vector<Cell> justFilled;
    for (const Cell cell : allCells) {
        Tile& tile = arrayRiver[indexOf(cell)];
        if (!tile.entry || tile.Filled)
            continue;
        tile.elapsed += seconds;
        // Sixtieths of a second do not add up exactly.
        tile.Filled = tile.elapsed >= tile.seconds - 1e-9;
        if (tile.Filled && isPipe(tile))
            justFilled.push_back(cell);
    }
    // Spreading waits until the whole grid has aged. Inside the loop above, a neighbour further
    // along would gain time in the same call.
    for (const Cell cell : justFilled)
        for (const Side side : Sides)
            if ((at(cell).kind().openings & side) && side != at(cell).entry)
                flowInto(cell + stepTo(side), opposite(side));
}

void River::flowInto(Cell cell, Side from) {
    if (!has(cell))
        return;
    Tile& tile = arrayRiver[indexOf(cell)];
    // A block is met before the tile beneath it can turn the water away, but one over solid ground never is.
    if (tile.entry || tile.code == SolidCode || meetsBlock(cell) || !(tile.kind().entries & from))
        return;
    tile.entry = from;
    tile.seconds = FlowSpeed;
    WellsFound += tile.code == WellCode;
    RiverComplete = RiverComplete || tile.code == EndCode;
}

// Also true before start, when no tile is wet, so callers must ask only once the water runs. A
// well that is still filling does not hold it back.
bool River::over() const {
    return RiverComplete || std::ranges::none_of(arrayRiver, [](const Tile& tile) {
               return tile.entry && !tile.Filled && isPipe(tile);
           });
}

bool River::has(Cell cell) const {
    return cell.column >= 0 && cell.column < mapWidth && cell.row >= 0 && cell.row < RiverRows;
}

} // namespace kestrow::river
