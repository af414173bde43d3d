/*
 * Filters and paints pixels held in memory. The filters and strokes work in place, while halved
 * returns a new bitmap. Colours are mixed apart from alpha: mixInto never touches opacity, so
 * blend and draw set it themselves and a glow leaves it as it was. What was blended onto a clear
 * target has to pass through unpremultiply first, because the other steps take colours as not yet
 * scaled by opacity.
 */
#include "platform/display/bitmap.h"

#include <algorithm>
#include <cmath>

namespace kestrow {
namespace {

// Rounds to the nearest step and holds the result within a byte: 127.5 gives 128, -3 gives 0 and
// 300 gives 255.
std::uint8_t toByte(double value) {
    return static_cast<std::uint8_t>(std::clamp(value + 0.5, 0.0, 255.0));
}

void mixInto(Bitmap::Pixel& pixel, Color color, double share) {
    const auto mix = [&](std::uint8_t channel, unsigned shift) {
        return toByte(channel + share * (static_cast<double>((color >> shift) & 0xFFU) - channel));
    };
    pixel.r = mix(pixel.r, 16);
    pixel.g = mix(pixel.g, 8);
    pixel.b = mix(pixel.b, 0);
}

// A box blur along the rows, with nothing beyond the edges. The result is transposed, so that two calls blur
// both ways.
std::vector<float> blurRows(const std::vector<float>& values, int width, int height, int radius) {
    std::vector<float> blurred(values.size());
    for (int y = 0; y < height; ++y) {
        const auto value = [&](int x) { return x >= 0 && x < width ? values[y * width + x] : 0.0F; };
        float sum = 0;
        // Starts a radius early so that the running sum is filled when x reaches 0. With radius 1,
        // a row of 1, 1, 1 gives 2/3, 1, 2/3.
        for (int x = -radius; x < width; ++x) {
            sum += value(x + radius) - value(x - radius - 1);
            if (x >= 0)
                blurred[x * height + y] = sum / static_cast<float>(2 * radius + 1);
        }
    }
    return blurred;
}

} // namespace

bool Bitmap::opaque() const {
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

Bitmap Bitmap::halved() const {
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        // An odd last row or column is counted twice: at height 5, y = 2 reads row 4 both times.
        const int below = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int beside = std::min(2 * x + 1, width - 1);
            // Weighted by opacity, or clear pixels would darken every edge.
            unsigned b = 0, g = 0, r = 0, a = 0;
            for (const Pixel p : {at(2 * x, 2 * y), at(beside, 2 * y), at(2 * x, below), at(beside, below)}) {
                b += p.b * p.a;
                g += p.g * p.a;
                r += p.r * p.a;
                a += p.a;
            }
            // One opaque pixel of red 200 among three clear ones gives red 200 at alpha 64.
            if (a > 0)
                half.at(x, y) = {static_cast<std::uint8_t>(b / a), static_cast<std::uint8_t>(g / a),
                                 static_cast<std::uint8_t>(r / a), static_cast<std::uint8_t>((a + 2) / 4)};
        }
    }
    return half;
}

void Bitmap::unpremultiply() {
    for (Pixel& pixel : pixels) {
        if (pixel.a == 0 || pixel.a == 255)
            continue;
        const double gain = 255.0 / pixel.a;
        // Blending loses a step or two of a full opacity on the way.
        const std::uint8_t alpha = pixel.a > 250 ? 255 : pixel.a;
        pixel = {toByte(pixel.b * gain), toByte(pixel.g * gain), toByte(pixel.r * gain), alpha};
    }
}

void Bitmap::apply(const ColorMatrix& matrix) {
    for (Pixel& pixel : pixels) {
        const auto channel = [&](const auto& row) {
            return toByte(row[0] * pixel.r + row[1] * pixel.g + row[2] * pixel.b + row[3]);
        };
        // The matrix rows start with red but a pixel starts with blue, hence the reversed order.
        pixel = {channel(matrix.rows[2]), channel(matrix.rows[1]), channel(matrix.rows[0]), pixel.a};
    }
}

void Bitmap::apply(const Glow& glow, double density) {
    std::vector<float> cover(pixels.size());
    std::ranges::transform(pixels, cover.begin(), [](Pixel p) { return static_cast<float>(p.a) / 255; });
    const int radius = std::max(1, static_cast<int>(glow.blur * density / 2));
    // The second call takes the sizes swapped, because the first has turned columns into rows, and
    // it turns them back.
    cover = blurRows(blurRows(cover, width, height, radius), height, width, radius);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        mixInto(pixels[i], glow.color, std::clamp((1 - cover[i]) * glow.strength, 0.0, 1.0));
}

void Bitmap::blend(int x, int y, Color color, double coverage) {
    if (coverage <= 0 || x < 0 || y < 0 || x >= width || y >= height)
        return;
    Pixel& pixel = at(x, y);
    const double alpha = coverage + pixel.a / 255.0 * (1 - coverage);
    // Half coverage over half opacity makes alpha 0.75, of which the new colour holds two thirds.
    // Coverage above 0 keeps the divisor above 0.
    mixInto(pixel, color, coverage / alpha);
    pixel.a = toByte(alpha * 255);
}

void Bitmap::draw(const Stroke& stroke, const Transform& toPixels) {
    const double radius = stroke.width * toPixels.a / 2;
    Pixel ink;
    mixInto(ink, stroke.color, 1);
    const auto dab = [&](Point centre) {
        const int right = std::min(width - 1, static_cast<int>(centre.x + radius + 1));
        const int bottom = std::min(height - 1, static_cast<int>(centre.y + radius + 1));
        for (int y = std::max(0, static_cast<int>(centre.y - radius - 1)); y <= bottom; ++y) {
            for (int x = std::max(0, static_cast<int>(centre.x - radius - 1)); x <= right; ++x) {
                const Point away = Point{x + 0.5, y + 0.5} - centre;
                const double inside = radius + 0.5 - std::sqrt(away.x * away.x + away.y * away.y);
                // The larger alpha wins, so overlapping dabs don't build up at the soft rim. With
                // radius 2, a pixel centre 2 away gets 128. The whole square takes the ink's
                // colour, even where the old alpha stays.
                ink.a = std::max(at(x, y).a, toByte(255 * inside));
                at(x, y) = ink;
            }
        }
    };

    double travelled = 0;
    for (std::size_t i = 1; i < stroke.points.size(); ++i) {
        const Point leg = stroke.points[i] - stroke.points[i - 1];
        const double length = std::hypot(leg.x, leg.y);
        // Dabs lie about a pixel apart, and a leg of no length still gets a dot.
        const int dabs = std::max(1, static_cast<int>(length * toPixels.a));
        for (int n = 0; n <= dabs; ++n) {
            const double share = static_cast<double>(n) / dabs;
            // The distance runs on across corners, so dashes don't restart there. Dash 6 and gap 4
            // draw from 0 to 6 and skip up to 10.
            if (stroke.gap <= 0 ||
                std::fmod(travelled + share * length, stroke.dash + stroke.gap) <= stroke.dash)
                dab(toPixels(stroke.points[i - 1] + leg * share));
        }
        travelled += length;
    }
}

} // namespace kestrow
