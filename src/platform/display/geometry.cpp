/*
 * Does the arithmetic for rectangles and affine maps. Transforms chain from right to left, and one
 * that flattens the plane has no inverse, which callers must handle.
 */
#include "platform/display/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrow {

Rect Rect::intersection(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    // Rectangles that lie apart give a size of 0 rather than a negative one.
    return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
            std::max(0.0, std::min(bottom(), other.bottom()) - top)};
}

Rect Rect::united(const Rect& other) const {
    // Otherwise a default rectangle would stretch the result to the origin.
    if (other.empty())
        return *this;
    if (empty())
        return other;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Transform Transform::placing(Point position, double scaleX, double scaleY, double degrees) {
    // Keeps b and c exactly 0, which upright() tests for; rounding in sin and cos could spoil
    // that.
    if (degrees == 0)
        return {scaleX, 0, 0, scaleY, position.x, position.y};
    const double cos = std::cos(degrees * std::numbers::pi / 180);
    const double sin = std::sin(degrees * std::numbers::pi / 180);
    return {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, position.x, position.y};
}

Rect Transform::operator()(const Rect& rect) const {
    const Point corner = (*this)(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    // Edges that point left or up move the corner. A quarter turn of a 4 by 2 rectangle at the
    // origin gives down = (-2, 0), so the box starts at x = -2 and is 2 wide and 4 high.
    return {corner.x + std::min(0.0, across.x) + std::min(0.0, down.x),
            corner.y + std::min(0.0, across.y) + std::min(0.0, down.y), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Transform Transform::operator*(const Transform& inner) const {
    const Point origin = (*this)(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

std::optional<Transform> Transform::inverse() const {
    const double det = a * d - b * c;
    if (det == 0)
        return std::nullopt;
    return Transform{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

} // namespace kestrow
