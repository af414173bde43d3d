/*
 * Answers how an action may be aimed, without changing the battle. isMarked() picks a test of
 * range by the kind of action, and canAimAt() builds on it to decide whether a press counts.
 * facingAfter() gives the direction that goes with the chosen tile. All three measure from the
 * actor's present cell, so they have to be asked before a move is carried out.
 */
#include "showdown/rules/reach.h"

#include <algorithm>

namespace kestrow::showdown {
namespace {

constexpr int FarthestRing = 3;
constexpr int ShortestDash = 3;
constexpr int TeleportRows = 3;

// Anything right beside the mover closes that whole line. On the second ring only a block closes the tiles
// behind it: a unit there can be walked round.
bool canWalkTo(const Battle& battle, const Unit& mover, Cell cell) {
    // The lower bound of 1 keeps the adjoining tiles within range even for a mover with no charge
    // points.
    const int ring = manhattan(mover.cell, cell);
    if (ring > std::clamp(mover.ChargePoints, 1, FarthestRing) || !battle.isFree(cell))
        return false;
    const Cell way = cell - mover.cell;
    const Cell step{std::clamp(way.column, -1, 1), std::clamp(way.row, -1, 1)};
    if (inLine(mover.cell, cell) && !battle.isFree(mover.cell + step))
        return false;
    // The tile passed on the way to the third ring. For an offset of (3, 0) it is (2, 0), and for
    // (2, 1) it is the diagonal (1, 1). The ring test below comes first, because for a nearer cell
    // this tile may lie off the board.
    const Cell secondRing = mover.cell + (inLine(mover.cell, cell) ? step * 2 : step);
    return ring < FarthestRing || !battle.ground(secondRing).blocked;
}

bool inRange(const Battle& battle, const Unit& actor, Range range, Cell cell) {
    switch (range) {
    // A neighbouring tile counts only with a unit on it, of either side; the actor's own tile
    // always counts.
    case Range::Touch: return cell == actor.cell || (beside(actor.cell, cell) && battle.unitAt(cell));
    case Range::Sides: return beside(actor.cell, cell);
    case Range::Around: return around(actor.cell, cell);
    }
    return false;
}

Range rangeOfSpecial(const Unit& actor, const Action& action) {
    return ruleOf(actor.specials.at(action.slot)).range;
}

Facing facingForSpecial(const Unit& actor, Range range, Cell cell) {
    if (range != Range::Touch && beside(actor.cell, cell))
        return facingTowards(actor.cell, cell);
    if (range == Range::Around && around(actor.cell, cell))
        return cell.row > actor.cell.row ? Facing::Up : Facing::Left;
    return actor.LookDirection;
}

// Each of the four diagonals gets a facing of its own, so the row and the column both matter.
Facing facingForAreaAttack(Cell from, Cell cell) {
    if (beside(from, cell))
        return facingTowards(from, cell);
    const bool below = cell.row > from.row;
    if (cell.column > from.column)
        return below ? Facing::Right : Facing::Down;
    return below ? Facing::Up : Facing::Left;
}

} // namespace

bool isMarked(const Battle& battle, const Unit& actor, const Action& action, Cell cell) {
    switch (action.kind) {
    case ActionKind::NormalMove: return canWalkTo(battle, actor, cell);
    // Occupied tiles are marked too; canAimAt() is what refuses to land on them.
    case ActionKind::Dash: return inLine(actor.cell, cell) && manhattan(actor.cell, cell) >= ShortestDash;
    case ActionKind::Teleport:
        return std::abs(cell.row - actor.cell.row) <= TeleportRows && battle.isFree(cell);
    case ActionKind::LineAttack: return inLine(actor.cell, cell);
    case ActionKind::AreaAttack: return around(actor.cell, cell);
    case ActionKind::TargetAttack: return battle.unitAt(cell) && battle.unitAt(cell)->isEnemy();
    case ActionKind::Special: return inRange(battle, actor, rangeOfSpecial(actor, action), cell);
    case ActionKind::Tonic: return inRange(battle, actor, Range::Touch, cell);
    }
    return false;
}

bool canAimAt(const Battle& battle, const Unit& actor, const Action& action, Cell cell) {
    if (action.kind == ActionKind::Special && rangeOfSpecial(actor, action) != Range::Touch)
        return true;
    // The second test matters for a dash, as walking and teleporting have already asked for a free
    // tile.
    return isMarked(battle, actor, action, cell) && (!action.isMove() || battle.isFree(cell));
}

Facing facingAfter(const Unit& actor, const Action& action, Cell cell) {
    switch (action.kind) {
    case ActionKind::Teleport: return Facing::Up;
    case ActionKind::AreaAttack: return facingForAreaAttack(actor.cell, cell);
    case ActionKind::TargetAttack: return actor.LookDirection;
    case ActionKind::Special: return facingForSpecial(actor, rangeOfSpecial(actor, action), cell);
    // A tonic can be aimed at the actor's own tile, where there is no offset to follow and
    // facingTowards() would answer Up.
    default: return cell == actor.cell ? Facing::Down : facingTowards(actor.cell, cell);
    }
}

} // namespace kestrow::showdown
