#pragma once

// The box that tells of the selected level, beside its marker.

#include "map/catalogue.h"
#include "platform/display/node.h"

namespace kestrow::map {

// Writes the level's name, mode, difficulty and diamonds into a StageSelectInfo clip.
void fillInfoBox(Node& box, const Level& level, int diamonds);

// Where a box of that size stands for a marker at that place on the screen: to its left and above it if there
// is room.
Point SSInfoLocation(const Rect& marker, double width, double height);

} // namespace kestrow::map
