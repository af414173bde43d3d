/*
 * Draws the battle's ground on the tiles and passes on the presses that they take. Blocks are
 * placed once, while the other methods are made to be called at each refresh of the fight: a
 * trap's picture is created only when it is lacking, and unmark does nothing when no mark is up.
 * The two arrays of trap pictures go by tile index, and their pictures share the props layer with
 * the blocks.
 */
#include "showdown/engine/board_view.h"

#include "platform/assets.h"
#include "showdown/rules/reach.h"

namespace kestrow::showdown {
namespace {

constexpr double MarkedAlpha = 0.5;
constexpr Color HealthTrapTint = 0x0000FF;
constexpr Color PointTrapTint = 0xFF00FF;

using BlockLooks = std::array<std::string_view, 3>;
constexpr BlockLooks TownBlocks{"showdown/blocks#crate", "showdown/blocks#barrel", "showdown/blocks#sacks"};
constexpr BlockLooks SaloonBlocks{"showdown/blocks#kegs", "showdown/blocks#barrel", "showdown/blocks#crate"};

} // namespace

BoardView::BoardView(const Assets& assets, Node& parent)
    : assets(assets),
      tiles(assets, parent, [this](Cell cell) { pressed.emit(cell); }),
      props(parent, Node::make("Props")) {}

// Picks one of three pictures by column + 2 * row, modulo 3. A step right adds 1 and a step down
// adds 2, neither a multiple of 3: cell {2, 1} gets 4 % 3 = 1, {3, 1} gets 2 and {2, 2} gets 0.
void BoardView::placeBlocks(const BattleRecord& record) {
    const BlockLooks& looks = record.backdrop == Backdrop::Town ? TownBlocks : SaloonBlocks;
    for (const Cell cell : cellsWhere([&](Cell cell) { return record.blocked(cell); })) {
        Node& block = props->add(assets.make("BattleBlock"));
        block.moveTo(cornerOf(cell));
        // No two neighbours look alike.
        block.setPicture(assets.picture(looks.at((cell.column + 2 * cell.row) % looks.size())));
    }
}

void BoardView::showGround(const Battle& battle) {
    for (int index = 0; index < BoardTiles; ++index) {
        const Cell cell = cellOfTile(index);
        const Ground& ground = battle.ground(cell);
        Node& square = tile(cell);
        square["Crack"].visible = ground.cracked;

        // The enemies' traps cannot be seen. With both of the player's, the tile keeps the colour of the
        // first.
        const bool healthTrap = ground.HealthTrap.laidBy(Team::Player);
        const bool pointTrap = ground.CPTrap.laidBy(Team::Player);
        // Exactly one trap sets its colour, none clears the tint, and two fall through both tests.
        if (healthTrap != pointTrap)
            square.tint = healthTrap ? HealthTrapTint : PointTrapTint;
        else if (!healthTrap)
            square.tint.reset();
        showTrap(healthTraps.at(index), "BattleHealthTrap", cell, healthTrap);
        showTrap(pointTraps.at(index), "BattlePointTrap", cell, pointTrap);
    }
}

void BoardView::showTrap(Piece& picture, std::string_view symbol, Cell cell, bool laid) {
    if (!laid) {
        picture.reset();
    } else if (!picture) {
        picture = Piece(assets.make(symbol));
        props->insert(picture.ptr(), 0).moveTo(cornerOf(cell));
    }
}

void BoardView::mark(const Battle& battle, const Unit& actor, const Action& action) {
    for (int index = 0; index < BoardTiles; ++index) {
        const Cell cell = cellOfTile(index);
        const bool marked = isMarked(battle, actor, action, cell);
        // Only a walk is priced, by distance: from {2, 3} to {4, 4} is 2 + 1, so the tile reads 3.
        const bool priced = marked && action.kind == ActionKind::NormalMove;
        setMark(cell, marked, priced ? std::to_string(manhattan(actor.cell, cell)) : "");
    }
    anyMarked = true;
}

void BoardView::unmark() {
    for (int index = 0; anyMarked && index < BoardTiles; ++index)
        setMark(cellOfTile(index), false, "");
    anyMarked = false;
}

void BoardView::setMark(Cell cell, bool marked, std::string_view label) {
    // An alpha of 0 also keeps the tutorial's glow on Inner from showing.
    tile(cell)["Inner"].alpha = marked ? MarkedAlpha : 0;
    tile(cell)["ChargeCost"].setText(label);
}

} // namespace kestrow::showdown
