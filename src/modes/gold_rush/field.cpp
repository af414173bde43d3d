/*
 * Builds the box of walls, shelf and bins for a level, adds the level's bodies, and applies the
 * rules for digging, dropping and sifting. The physics world owns the bodies, and a body's Kind
 * decides what may happen to it: Remove can be dug away, and a gold kind counts once its centre is
 * deep enough in its own bin. Counted gold becomes Sifted, so that sift can be called again and
 * again.
 */
#include "modes/gold_rush/field.h"

#include <stdexcept>

namespace kestrow::gold {
namespace {

// clang-format off
constexpr std::array<Rect, 13> Walls{{
    {0, 0, 10, 800}, {470, 0, 10, 800},                                            // The sides.
    {0, 0, 39, 10}, {140, 0, 49, 10}, {290, 0, 49, 10}, {440, 0, 40, 10},          // The ceiling.
    {0, 790, 480, 10},                                                             // The floor.
    {0, 700, 90, 10}, {195, 700, 70, 10}, {300, 700, 65, 10}, {435, 700, 45, 10},  // The shelf.
    {223, 710, 10, 80}, {328, 710, 10, 80},                                        // Between the bins.
}};
// clang-format on

// The angles are radians: 45 of them leave a plate leaning at about 58 degrees, which the levels are built
// on.
constexpr std::array<BodyRecord, 5> Plates{{
    {Form::Plate, Kind::Remove, {122, 270, 78, 38}, {}, 45},
    {Form::Plate, Kind::Remove, {299, 270, 78, 38}, {}, -45},
    {Form::Plate, Kind::Remove, {11, 441, 78, 38}, {}, 45},
    {Form::Plate, Kind::Remove, {390, 441, 78, 38}, {}, -45},
    {Form::Plate, Kind::Remove, {213, 520, 78, 38}, {}, 0},
}};

// The largest ball is 100 across, so it starts wholly above the ceiling at 0 and just fits the
// openings there, which are 101 wide.
constexpr std::array<Point, 3> AboveChutes{{{50, -100}, {200, -100}, {350, -100}}};
constexpr int SmallestRadius = 20;
constexpr int LargestRadius = 50;
constexpr Material BallMaterial{.friction = 0.1, .restitution = 0.7};

// These repeat numbers from Walls: the shelf's y and the x of the two dividers. They have to
// change together, since binMouth finds the shelf by an exact match.
constexpr double ShelfTop = 700;
constexpr double BinDepth = 725;
constexpr double LeftDivider = 223;
constexpr double RightDivider = 328;

} // namespace

// Both dividers are excluded, so a centre at exactly 223 or 328 is in no bin. The depth is strict
// too: Gold3 at x 280 counts at y 726 but not at 725.
bool inOwnBin(Kind kind, Point centre) {
    if (centre.y <= BinDepth)
        return false;
    switch (kind) {
    case Kind::Gold1: return centre.x < LeftDivider;
    case Kind::Gold2: return centre.x > RightDivider;
    case Kind::Gold3: return centre.x > LeftDivider && centre.x < RightDivider;
    default: return false;
    }
}

// Tries the middle of each gap between neighbouring shelf pieces, which must be listed from left
// to right. The gaps 90 to 195, 265 to 300 and 365 to 435 give 142.5 for Gold1, 282.5 for Gold3
// and 400 for Gold2. One is added to the depth because inOwnBin refuses BinDepth itself.
double binMouth(Kind nugget) {
    const Rect* left = nullptr;
    for (const Rect& wall : Walls) {
        if (wall.y != ShelfTop)
            continue;
        if (left && inOwnBin(nugget, {(left->right() + wall.x) / 2, BinDepth + 1}))
            return (left->right() + wall.x) / 2;
        left = &wall;
    }
    throw std::invalid_argument("no bin for that kind");
}

Field::Field(int level) : schedule(ProspectorArrays::DirtDropTimeFunc(level)) {
    const auto records = ProspectorArrays::ProspectorArraySelection(level);
    // The walls take the material of the level's first record, so a level needs at least one.
    for (const Rect& wall : Walls)
        physics.add({Form::Wall, Kind::Stay, wall, records.front().material});
    if (ProspectorArrays::groupOf(level) == 2)
        for (const BodyRecord& plate : Plates)
            physics.add(plate);
    for (const BodyRecord& record : records)
        physics.add(record);
}

std::vector<Kind> Field::sift() {
    std::vector<Kind> counted;
    for (World::Body& body : physics.bodies()) {
        if (!inOwnBin(body.kind, body.centre()))
            continue;
        // The kind is noted before it is overwritten, as the caller is told which gold was
        // counted.
        counted.push_back(body.kind);
        body.kind = Kind::Sifted;
        ++GoldSifted;
    }
    return counted;
}

bool Field::dig(Point point) {
    const World::Body* body = physics.bodyAt(point);
    if (!body || body->kind != Kind::Remove)
        return false;
    physics.remove(*body);
    ++DirtDestroyed;
    return true;
}

void Field::dropDirt(Random& random) {
    if (!dropsLeft())
        return;
    // Chutes are numbered from 1: chute 3 reads index 2 and drops at x 350. The count moves on
    // with each drop, and dropsLeft has to be asked before it is used as an index.
    const Point corner = AboveChutes.at(schedule.chutes[DirtDroppedAmount++] - 1);
    const double across = 2 * random.RandomNumber(SmallestRadius, LargestRadius);
    physics.add({Form::Ball, Kind::Remove, {corner.x, corner.y, across, across}, BallMaterial});
}

} // namespace kestrow::gold
