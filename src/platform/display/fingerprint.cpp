/*
 * Boils a node's look down to one number by feeding its fields, in a fixed order, through a
 * running hash. Both fingerprints start with the density, since the same node needs other pixels
 * at another scale. A new field that affects drawing must be fed in here too, or a change to it
 * goes unnoticed.
 */
#include "platform/display/fingerprint.h"

#include <bit>

namespace kestrow {
namespace {

class Hasher {
public:
    template <typename... Values>
    void add(const Values&... values) {
        (addOne(values), ...);
    }

    void addContent(const Node& node) {
        // The index tells apart kinds of content whose fields happen to match.
        add(node.content.index(), node.area);
        std::visit([this](const auto& content) { addOne(content); }, node.content);
    }

    void addTree(const Node& node) {
        addContent(node);
        add(node.mask, node.tint, node.colorMatrix, node.glow, node.children().size());
        for (const NodePtr& child : node.children()) {
            // A hidden child adds only this flag, so changes inside it don't alter the number
            // until it is shown.
            add(child->visible);
            if (child->visible) {
                // Placement counts for children, as it shows within the parent's picture, but not
                // for the node that the walk began with.
                add(child->x, child->y, child->scaleX, child->scaleY, child->rotation, child->alpha);
                addTree(*child);
            }
        }
    }

    std::uint64_t hash = 0x9E3779B97F4A7C15;

private:
    void mix(std::uint64_t bits) {
        // Each step depends on the hash so far, so swapping two values changes the result.
        hash = (hash ^ bits) * 0xFF51AFD7ED558CCD;
        hash ^= hash >> 32U;
    }

    template <typename Value>
    void addOne(const Value& value) {
        mix(std::hash<Value>{}(value));
    }
    template <typename Value>
    void addOne(const std::optional<Value>& value) {
        add(value.has_value());
        if (value)
            add(*value);
    }
    void addOne(double value) { mix(std::bit_cast<std::uint64_t>(value)); }
    void addOne(const Rect& rect) { add(rect.x, rect.y, rect.width, rect.height); }
    void addOne(const Glow& glow) { add(glow.color, glow.blur, glow.strength); }
    void addOne(const ColorMatrix& matrix) {
        for (const auto& row : matrix.rows)
            add(row[0], row[1], row[2], row[3]);
    }
    void addOne(const Image& image) {
        // The picture counts by its address; its name and view are not read.
        add(image.picture, image.fit, image.border, image.scroll.x, image.scroll.y);
    }
    void addOne(const Fill& fill) { add(fill.color, fill.opacity); }
    void addOne(const Text& text) {
        const TextStyle& s = text.style;
        add(text.words, s.size, s.bold, s.color, s.outline, s.outlineColor, s.align, s.valign, s.leading);
    }
    void addOne(const Stroke& stroke) {
        add(stroke.width, stroke.color, stroke.dash, stroke.gap);
        for (const Point point : stroke.points)
            add(point.x, point.y);
    }
};

} // namespace

std::uint64_t contentFingerprint(const Node& node, double density) {
    Hasher hasher;
    hasher.add(density);
    hasher.addContent(node);
    return hasher.hash;
}

std::uint64_t treeFingerprint(const Node& node, double density) {
    Hasher hasher;
    hasher.add(density);
    hasher.addTree(node);
    return hasher.hash;
}

} // namespace kestrow
