/*
 * Keeps the display tree: parents own their children through NodePtr, and each child points back
 * with a plain pointer that insert, detach and the destructor keep in step. Places and boxes are
 * worked out from the tree on each call, with nothing cached, so fields such as x and scaleX can
 * be set directly. Nodes must be held by a shared_ptr, as make does, because detach and raiseToTop
 * call shared_from_this.
 */
#include "platform/display/node.h"

#include "platform/display/timeline.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace kestrow {
namespace {

// Serves const and changeable nodes alike; the reference returned is const when the node is.
template <typename Kind, typename AnyNode>
auto& contentOf(AnyNode& node, const char* kind) {
    auto* content = std::get_if<Kind>(&node.content);
    if (!content)
        throw std::runtime_error(node.describe() + " is not " + kind);
    return *content;
}

} // namespace

NodePtr Node::make(std::string name) {
    auto node = std::make_shared<Node>();
    node->name = std::move(name);
    return node;
}

Node::Node() = default;

Node::~Node() {
    // Children held elsewhere outlive this node and would keep a dangling parent pointer.
    for (const NodePtr& child : nodes)
        child->up = nullptr;
}

NodePtr Node::clone() const {
    NodePtr copy = make();
    // Assigns only the Look part, so the parent and the signals are not copied.
    static_cast<Look&>(*copy) = *this;
    for (const NodePtr& child : nodes)
        copy->add(child->clone());
    if (playhead)
        copy->playhead = std::make_unique<Playhead>(*copy, *playhead);
    return copy;
}

Node& Node::add(NodePtr child) {
    return insert(std::move(child), nodes.size());
}

Node& Node::insert(NodePtr child, std::size_t index) {
    child->detach();
    child->up = this;
    // Clamped after the detach, which may have shortened this very list: adding the first of three
    // children again asks for index 3 and gets 2.
    const auto place = nodes.begin() + static_cast<std::ptrdiff_t>(std::min(index, nodes.size()));
    return **nodes.insert(place, std::move(child));
}

void Node::detach() {
    if (!up)
        return;
    // The parent's list may hold the last reference, and the node must survive until up is
    // cleared.
    const NodePtr self = shared_from_this();
    std::erase(up->nodes, self);
    up = nullptr;
}

void Node::raiseToTop() {
    if (up)
        up->add(shared_from_this());
}

Node* Node::find(std::string_view path) const {
    const std::size_t dot = path.find('.');
    const std::string_view first = path.substr(0, dot);
    // The first child of that name decides; a later one of the same name is not tried if the rest
    // of the path fails.
    for (const NodePtr& child : nodes)
        if (child->name == first)
            return dot == std::string_view::npos ? child.get() : child->find(path.substr(dot + 1));
    return nullptr;
}

const Node& Node::operator[](std::string_view path) const {
    if (const Node* child = find(path))
        return *child;
    throw std::runtime_error(describe() + " has no child " + std::string(path));
}

Node& Node::operator[](std::string_view path) {
    return const_cast<Node&>(std::as_const(*this)[path]);
}

void Node::moveTo(Point point) {
    x = point.x;
    y = point.y;
}

void Node::setScale(double scale) {
    scaleX = scale;
    scaleY = scale;
}

const std::string& Node::text() const {
    return contentOf<Text>(*this, "a text").words;
}

void Node::setText(std::string_view words) {
    contentOf<Text>(*this, "a text").words = words;
}

TextStyle& Node::textStyle() {
    return contentOf<Text>(*this, "a text").style;
}

Image& Node::image() {
    return contentOf<Image>(*this, "a picture");
}

void Node::setPicture(const Picture& picture) {
    if (std::holds_alternative<std::monostate>(content)) {
        content = Image{};
        if (area.empty())
            area = {0, 0, picture.view.width, picture.view.height};
    }
    // Only the address is kept, so the picture must outlive its use here. Other content, such as a
    // text, makes image() throw.
    image().picture = &picture;
}

Transform Node::toStage() const {
    return up ? up->toStage() * toParent() : toParent();
}

Point Node::fromStage(Point point) const {
    // With a scale of 0 there is no way back, and the point returns unchanged.
    return toStage().inverse().value_or(Transform{})(point);
}

Rect Node::bounds() const {
    Rect box = std::holds_alternative<std::monostate>(content) ? Rect{} : area;
    for (const NodePtr& child : nodes)
        if (child->visible)
            box = box.united(child->toParent()(child->bounds()));
    return mask ? box.intersection(*mask) : box;
}

Node* Node::hitTest(Point point) {
    if (!visible || !touchable)
        return nullptr;
    const auto fromParent = toParent().inverse();
    if (!fromParent)
        return nullptr;
    const Point local = (*fromParent)(point);
    if (mask && !mask->contains(local))
        return nullptr;
    // Backwards, so that the child drawn on top gets the touch first.
    for (auto child = nodes.rbegin(); child != nodes.rend(); ++child)
        if (Node* hit = (*child)->hitTest(local))
            return hit;
    return !std::holds_alternative<std::monostate>(content) && area.contains(local) ? this : nullptr;
}

Playhead& Node::timeline() {
    if (!playhead)
        throw std::runtime_error(describe() + " has no timeline");
    return *playhead;
}

void Node::setTimeline(std::shared_ptr<const Timeline> timeline) {
    playhead = std::make_unique<Playhead>(*this, std::move(timeline));
}

std::string Node::describe() const {
    const std::string& word = name.empty() ? symbol : name;
    return (up ? up->describe() + "." : "") + (word.empty() ? "?" : word);
}

// Detaches the old node before taking the new one. The other piece is left empty, so its
// destructor detaches nothing.
Piece& Piece::operator=(Piece&& other) noexcept {
    if (this != &other) {
        reset();
        node = std::move(other.node);
    }
    return *this;
}

void Piece::reset() {
    if (node)
        node->detach();
    node.reset();
}

} // namespace kestrow
