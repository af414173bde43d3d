#pragma once

#include "platform/display/content.h"
#include "platform/signal.h"

#include <string_view>

namespace kestrow {

class Node;
class Playhead;
struct Timeline;
using NodePtr = std::shared_ptr<Node>;

// Everything about a node that a symbol can set.
struct Look {
    std::string name;   // The instance name, or "".
    std::string symbol; // The symbol that it was made from, or "".

    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0; // Degrees, clockwise.
    double alpha = 1;
    bool visible = true;
    bool touchable = true; // If not, touches pass through it and its children.
    bool button = false;   // It sinks under the finger.

    Content content;
    Rect area; // Where the content lies, in the node's own pixels.

    // These act on the node and its children together.
    std::optional<Rect> mask;  // Only this much is seen, touched and measured.
    std::optional<Color> tint; // One flat colour; opacity is kept.
    std::optional<ColorMatrix> colorMatrix;
    std::optional<Glow> glow;
};

// One clip of the display tree. Its parent keeps it alive while it is attached; whoever wants it back
// after that holds a NodePtr. Children are drawn in order, so the last one is on top.
class Node : public Look, public std::enable_shared_from_this<Node> {
public:
    static NodePtr make(std::string name = "");
    Node();
    ~Node();

    // A deep copy, unattached and with no handlers.
    NodePtr clone() const;

    // Attaches on top. A node that is attached already, here or elsewhere, moves.
    Node& add(NodePtr child);
    Node& insert(NodePtr child, std::size_t index);
    // Does nothing if it is not attached.
    void detach();
    void raiseToTop();

    Node* parent() const { return up; }
    bool attached() const { return up != nullptr; }
    const std::vector<NodePtr>& children() const { return nodes; }

    // The child of that name, or a deeper one, as in "StoreBG.GoldCount". Throws if there is none.
    Node& operator[](std::string_view path);
    const Node& operator[](std::string_view path) const;
    Node* find(std::string_view path) const;

    Point position() const { return {x, y}; }
    void moveTo(Point point);
    void setScale(double scale);

    // These throw if the node shows something else.
    const std::string& text() const;
    void setText(std::string_view words);
    TextStyle& textStyle();
    Image& image();
    // The picture takes the area of the one before it, or its own size on a node that showed nothing.
    void setPicture(const Picture& picture);

    Transform toParent() const { return Transform::placing({x, y}, scaleX, scaleY, rotation); }
    Transform toStage() const;
    Point fromStage(Point point) const;

    // The box around the content and the visible children, in the node's own pixels.
    Rect bounds() const;
    Rect stageBounds() const { return toStage()(bounds()); }
    // In the parent's pixels.
    double width() const { return toParent()(bounds()).width; }
    double height() const { return toParent()(bounds()).height; }

    // The innermost touchable node at that point of the parent, whatever its alpha.
    Node* hitTest(Point point);

    // The clip's own animation. Throws if its symbol has none.
    Playhead& timeline();
    bool hasTimeline() const { return playhead != nullptr; }
    void setTimeline(std::shared_ptr<const Timeline> timeline);

    // A touch reaches the innermost node under the finger first, then each node around it. A release
    // reaches only what the same finger pressed and still lies under it, so a control that acts on release
    // never acts for a press that began elsewhere; the root hears the end of every touch that it heard
    // begin. Stage::pointer() tells where.
    Signal<> pressed;
    Signal<> released;

    // For messages: the names from the root down.
    std::string describe() const;

private:
    Node* up = nullptr;
    std::vector<NodePtr> nodes;
    std::unique_ptr<Playhead> playhead;
};

// Owns a node and detaches it when it is dropped or replaced, so that a level's pieces go with the level.
class Piece {
public:
    Piece() = default;
    explicit Piece(NodePtr node) : node(std::move(node)) {}
    // Attaches the node on top of the parent.
    Piece(Node& parent, NodePtr node) : node(std::move(node)) { parent.add(this->node); }
    Piece(Piece&&) noexcept = default;
    Piece& operator=(Piece&& other) noexcept;
    ~Piece() { reset(); }

    void reset();
    explicit operator bool() const { return node != nullptr; }
    Node& operator*() const { return *node; }
    Node* operator->() const { return node.get(); }
    Node& operator[](std::string_view path) const { return (*node)[path]; }
    const NodePtr& ptr() const { return node; }

private:
    NodePtr node;
};

} // namespace kestrow
