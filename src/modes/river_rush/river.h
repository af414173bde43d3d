#pragma once

#include "modes/river_rush/level_arrays.h"

#include <functional>
#include <optional>
#include <vector>

namespace kestrow::river {

// The sides of a tile, as bits, so that a set of them is one number.
enum Side : unsigned { North = 1, East = 2, South = 4, West = 8 };

inline constexpr std::array Sides{North, East, South, West};

constexpr Side opposite(Side side) {
    return static_cast<Side>(side < South ? side * 4 : side / 4);
}

constexpr Cell stepTo(Side side) {
    return {(side == East) - (side == West), (side == South) - (side == North)};
}

inline constexpr int EndCode = 0;
inline constexpr int SolidCode = 1;
inline constexpr int WellCode = 13;

// Water that comes in by one of a tile's entries leaves by all its other openings.
struct TileKind {
    std::string_view symbol;
    unsigned openings;
    unsigned entries;
};

// The water of one level, and the ground that it runs through.
class River {
public:
    struct Tile {
        int code;
        std::optional<Side> entry = {}; // Where the water came in.
        double seconds = 0;             // The time that it takes to fill, fixed when it starts.
        double elapsed = 0;
        bool Filled = false;

        const TileKind& kind() const;
        // From 0 to 1.
        double fill() const { return Filled ? 1 : elapsed > 0 ? elapsed / seconds : 0; }
    };

    // `meetsBlock` is asked of each cell that water is about to enter. A yes ends that branch.
    River(const LevelRecord& record, std::function<bool(Cell)> meetsBlock);

    void start();
    // Water moves on by at most one tile in a call.
    void advance(double seconds);

    // The water has reached the end, or has nowhere left to go.
    bool over() const;
    bool complete() const { return RiverComplete; }
    int wellsFound() const { return WellsFound; }
    int totalWells() const { return TotalWells; }

    const std::vector<Cell>& cells() const { return allCells; }
    bool has(Cell cell) const;
    const Tile& at(Cell cell) const { return arrayRiver.at(indexOf(cell)); }

    // The seconds that a tile will take to fill. Those that have started keep their own.
    double FlowSpeed;

private:
    std::size_t indexOf(Cell cell) const { return cell.row * mapWidth + cell.column; }
    void flowInto(Cell cell, Side from);

    int mapWidth;
    Cell source;
    std::function<bool(Cell)> meetsBlock;
    std::vector<Cell> allCells;
    std::vector<Tile> arrayRiver;
    bool RiverComplete = false;
    int WellsFound = 0;
    int TotalWells = 0;
};

} // namespace kestrow::river
