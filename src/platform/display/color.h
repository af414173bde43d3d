#pragma once

#include <array>
#include <cstdint>

namespace kestrow {

// 0xRRGGBB.
using Color = std::uint32_t;

// Light that falls inward from the outline of a node.
struct Glow {
    Color color = 0xFFFFFF;
    double blur = 6;
    double strength = 2;

    bool operator==(const Glow&) const = default;
};

// Maps each colour to another and leaves opacity alone. The rows give red, green and blue, each as three
// factors and an offset on the scale of 0 to 255.
struct ColorMatrix {
    std::array<std::array<double, 4>, 3> rows{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};

    // From -100 (flat grey) through 0 (no change) to 100.
    static ColorMatrix contrast(double amount);
    // Every colour becomes this one.
    static ColorMatrix flat(Color color);
};

} // namespace kestrow
