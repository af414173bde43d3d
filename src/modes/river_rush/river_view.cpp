/*
 * Lays the tiles of a river once, then uncovers the water on them as far as River says they have
 * filled. everyFrame puts water into a tile when it first has an entry, moves its mask and foam
 * with the front through showFront until it is full, and scrolls the ripples by one shared drift.
 * It only reads the river, so a frame shows the water as the last River::advance left it.
 */
#include "modes/river_rush/river_view.h"

#include "common/block.h"

#include <cmath>

namespace kestrow::river {
namespace {

constexpr double TileSide = Block::Size;
// The square in the middle of a tile where its channels meet.
constexpr Rect Junction{28, 28, 44, 44};
constexpr double RipplePixelsPerSecond = 30;
constexpr int SceneryKinds = 7;

std::string nameOf(Side side) {
    return side == North ? "North" : side == East ? "East" : side == South ? "South" : "West";
}

Point toward(Side side) {
    return {1.0 * stepTo(side).column, 1.0 * stepTo(side).row};
}

// Moves one side of the rectangle outward.
Rect extended(Rect rect, Side side, double distance) {
    // A negative distance pulls the side inward, which wetArea relies on while the front is short
    // of the junction's far edge.
    const Point way = toward(side) * distance;
    return {rect.x + (side == West ? way.x : 0), rect.y + (side == North ? way.y : 0),
            rect.width + (side & (East | West) ? distance : 0),
            rect.height + (side & (North | South) ? distance : 0)};
}

// The water runs at one speed: first from its entry across the junction, then out along every other arm.
Rect wetArea(Side entry, double fill) {
    // Counted from the junction's far edge at 72, so negative until the front gets there. On a
    // tile 100 pixels wide with water from the north, a fill of 0.5 gives 50 - 72 = -22, and the
    // area that reached 72 down from the top is cut back to 50.
    const double beyondJunction = fill * TileSide - Junction.right();
    Rect area = extended(Junction, entry, Junction.x);
    for (const Side side : Sides)
        if (side == opposite(entry) || (side != entry && beyondJunction > 0))
            area = extended(area, side, beyondJunction);
    return area;
}

} // namespace

RiverView::RiverView(const Assets& assets, Node& board, const River& river)
    : assets(assets),
      river(river),
      layer(board, Node::make("River")),
      landmarks(board, Node::make("Landmarks")) {
    for (const Cell cell : river.cells()) {
        Node& tile = layer->add(assets.make(river.at(cell).kind().symbol));
        tile.moveTo({TileSide * cell.column, TileSide * cell.row});
        tiles.push_back({&tile});
        decorate(cell, tile);
    }
}

void RiverView::decorate(Cell cell, Node& tile) {
    const River::Tile& ground = river.at(cell);
    const auto landmark = [&](const std::string& symbol) {
        landmarks->add(assets.make(symbol)).moveTo(tile.position());
    };
    if (ground.code == EndCode)
        landmark("RiverEnd");
    else if (ground.code != SolidCode && cell.row == 0)
        landmark("RiverSource");
    else if (ground.code == SolidCode && (cell.row == FirstCoveredRow - 1 || cell.row == RiverRows - 1))
        tile.add(assets.make("RiverScenery" + std::to_string((cell.column + cell.row / 3) % SceneryKinds)));

    // A heap of stones closes every channel that meets none.
    for (const Side side : Sides) {
        // The stones are only a picture; River::flowInto is what turns the water away. An opening
        // at the edge of the map gets none.
        const Cell beyond = cell + stepTo(side);
        if (ground.code != WellCode && (ground.kind().openings & side) && river.has(beyond) &&
            !(river.at(beyond).kind().openings & opposite(side)))
            tile.add(assets.make("RiverDam" + nameOf(side)));
    }
}

void RiverView::everyFrame(double seconds) {
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const River::Tile& tile = river.at(river.cells()[i]);
        if (!tile.entry)
            continue;
        if (!tiles[i].water)
            letWaterIn(tiles[i], tile);
        // The mask lasts from letWaterIn until showFront has seen the tile full, so a finished
        // tile needs no more work.
        if (tiles[i].water->mask)
            showFront(tiles[i], tile);
    }
    // Kept with its fraction and floored only for the scroll, so slow movement is not lost: half a
    // pixel a frame shows as one pixel every other frame.
    drift += seconds * RipplePixelsPerSecond;
    for (const Ripple& ripple : ripples)
        ripple.node->image().scroll = ripple.direction * std::floor(drift);
}

void RiverView::letWaterIn(TileView& view, const River::Tile& tile) {
    const bool well = tile.code == WellCode;
    // Among the tile kinds only wells admit water from the south, so the last case is water from
    // the east.
    view.water = &(*view.clip)[well                  ? "WaterFilled"
                               : tile.entry == North ? "Flow"
                               : tile.entry == West  ? "FlowRight"
                                                     : "FlowLeft"];
    view.water->visible = true;
    view.water->mask = Rect{};
    for (const Side side : Sides) {
        if (well || !(tile.kind().openings & side))
            continue;
        Node& ripple = view.water->add(assets.make("RiverRipple" + nameOf(side)));
        ripples.push_back({&ripple, toward(side == tile.entry ? opposite(side) : side)});
    }
    // Closed sides get foam too, since the front runs down the entry arm toward the opposite side
    // even where that one is closed.
    for (const Side side : Sides)
        if (!well && side != tile.entry)
            view.water->add(
                assets.make(side == South ? "RiverFoamAcross" : "RiverFoamUpright", "Foam" + nameOf(side)));
}

// Foam rides on each edge of the wet area that is still advancing.
void RiverView::showFront(const TileView& view, const River::Tile& tile) const {
    Node& water = *view.water;
    const Rect wet = tile.code == WellCode ? Rect{0, 0, TileSide, TileSide * tile.fill()}
                                           : wetArea(*tile.entry, tile.fill());
    water.mask = wet;
    if (tile.Filled)
        water.mask.reset();

    const bool pastJunction = tile.fill() * TileSide > Junction.right();
    const bool inEntryArm = tile.fill() * TileSide < Junction.centre().x;
    for (const Side side : Sides) {
        Node* foam = water.find("Foam" + nameOf(side));
        if (!foam)
            continue;
        const bool open = tile.kind().openings & side;
        // Opposite the entry, foam shows until the tile is full, or only as far as the junction's
        // centre if that side is closed. On the other open sides it waits until the front has left
        // the junction.
        foam->visible =
            !tile.Filled && (side == opposite(*tile.entry) ? open || inEntryArm : open && pastJunction);
        if (side == South)
            foam->y = wet.bottom();
        else
            foam->x = side == East ? wet.right() : wet.x;
    }
}

} // namespace kestrow::river
