#pragma once

#include "platform/display/content.h"

namespace kestrow {

// Pixels in memory, with straight alpha, and the filters that work on them.
struct Bitmap {
    struct Pixel {
        std::uint8_t b = 0, g = 0, r = 0, a = 0;
    };

    Bitmap() = default;
    Bitmap(int width, int height)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    int pitch() const { return width * static_cast<int>(sizeof(Pixel)); }
    bool opaque() const;

    Bitmap halved() const;

    // Turns what blending onto a clear target leaves behind into straight alpha.
    void unpremultiply();
    void apply(const ColorMatrix& matrix);
    // `density` is the number of pixels to one pixel of the stage.
    void apply(const Glow& glow, double density);

    // Lays a colour over one pixel.
    void blend(int x, int y, Color color, double coverage);
    void draw(const Stroke& stroke, const Transform& toPixels);

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

} // namespace kestrow
