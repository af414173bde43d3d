#pragma once

#include <optional>

namespace kestrow {

inline constexpr int StageWidth = 480;
inline constexpr int StageHeight = 800;

struct Point {
    double x = 0;
    double y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    // The left and top edges are inside, the right and bottom edges outside.
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool overlaps(const Rect& other) const { return !intersection(other).empty(); }

    Rect intersection(const Rect& other) const;
    // The smallest rectangle around both. An empty one counts for nothing.
    Rect united(const Rect& other) const;
    Rect grown(double margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
    bool operator==(const Rect&) const = default;
};

inline constexpr Rect StageArea{0, 0, StageWidth, StageHeight};

// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scales, then turns clockwise, then moves.
    static Transform placing(Point position, double scaleX, double scaleY, double degrees = 0);

    Point operator()(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The upright box around the mapped rectangle.
    Rect operator()(const Rect& rect) const;
    // The map that applies `inner` first.
    Transform operator*(const Transform& inner) const;
    std::optional<Transform> inverse() const;
    bool upright() const { return b == 0 && c == 0; }
};

} // namespace kestrow
