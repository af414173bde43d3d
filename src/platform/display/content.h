#pragma once

// What a node can show by itself, beneath its children.

#include "platform/display/color.h"
#include "platform/display/geometry.h"

#include <string>
#include <variant>
#include <vector>

namespace kestrow {

// A baked picture: all of a sheet, or one of its views. The pixels are the renderer's business.
struct Picture {
    std::string name;
    std::size_t sheet = 0; // Index in Assets::sheets().
    Rect view;             // In stage pixels.
};

struct Image {
    enum class Fit {
        Stretch,
        Slice,  // The corners, `border` wide, keep their size while the rest stretches.
        Repeat, // Tiles fill the area, shifted by `scroll`.
    };

    const Picture* picture = nullptr;
    Fit fit = Fit::Stretch;
    double border = 0;
    Point scroll = {};
};

enum class Align { Start, Centre, End };

struct TextStyle {
    int size = 18;
    bool bold = true;
    Color color = 0x2E1A12;
    double outline = 0;
    Color outlineColor = 0x2E1A12;
    Align align = Align::Centre;
    Align valign = Align::Centre;
    double leading = 1.25; // From line to line, in sizes.
};

// UTF-8, wrapped to the node's area, and set smaller if it would not fit.
struct Text {
    std::string words;
    TextStyle style;
};

struct Fill {
    Color color = 0;
    double opacity = 1; // At 0 it only takes touches.
};

// A line with round ends through its points. With a gap it is dashed.
struct Stroke {
    std::vector<Point> points;
    double width = 2;
    Color color = 0;
    double dash = 0;
    double gap = 0;
};

using Content = std::variant<std::monostate, Image, Text, Fill, Stroke>;

} // namespace kestrow
