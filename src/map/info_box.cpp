/*
 * Fills the info box from a level and its diamond count, and works out a place for the box beside
 * the marker that suits the room on the stage.
 */
#include "map/info_box.h"

namespace kestrow::map {
namespace {

constexpr int DiamondSlots = 4;
constexpr int DifficultyPips = 6;

constexpr double Gap = 15;
constexpr double RoomNeededBelow = 40;
constexpr double BottomMargin = 10;

} // namespace

void fillInfoBox(Node& box, const Level& level, int diamonds) {
    box["StageName"].setText(level.name);
    box["StageTitle"].setText(titleOf(level.id.family));
    for (int slot = 1; slot <= DiamondSlots; ++slot)
        box["D" + std::to_string(slot)]["Empty"].visible = diamonds < slot;
    for (int place = 1; place <= DifficultyPips; ++place) {
        Node& pip = box["B" + std::to_string(place)];
        // The two tests together make a pip full, half or empty. At difficulty 1.5, place 1 shows
        // neither child, place 2 only EmptyHalf, and place 3 both.
        pip["Empty"].visible = level.difficulty < place - 0.5;
        pip["EmptyHalf"].visible = level.difficulty < place;
    }
}

Point SSInfoLocation(const Rect& marker, double width, double height) {
    Point place{marker.x - width - Gap, marker.y - height - Gap};
    // Without room on the left, the box goes to the right if it ends inside the stage; failing
    // that, it starts half its width left of the marker's edge.
    if (place.x <= 0)
        place.x = marker.right() + Gap + width < StageWidth ? marker.right() + Gap : marker.x - width / 2;
    if (place.y <= 0)
        place.y = marker.y + height + RoomNeededBelow > StageHeight ? StageHeight - height - BottomMargin
                                                                    : marker.bottom() + Gap;
    return place;
}

} // namespace kestrow::map
