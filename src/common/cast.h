#pragma once

#include <string_view>

namespace kestrow {

class Assets;
struct Picture;

enum class Facing { Right = 1, Down, Left, Up };

// The figure of a character ("Jesse", "Devil", "HeadGuard"). It is drawn at 160 x 160, twice a board's tile.
const Picture& figureOf(const Assets& assets, std::string_view character, Facing facing = Facing::Down);

} // namespace kestrow
