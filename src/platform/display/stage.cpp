#include "platform/display/stage.h"

#include "platform/display/timeline.h"

#include <algorithm>
#include <utility>

namespace kestrow {
namespace {

void collectPlaying(const NodePtr& node, std::vector<NodePtr>& playing) {
    if (!node->visible)
        return;
    if (node->hasTimeline() && node->timeline().playing())
        playing.push_back(node);
    for (const NodePtr& child : node->children())
        collectPlaying(child, playing);
}

// A handler that the touch hooks on a node further out hears the next touch, not this one.
void deliver(const std::vector<NodePtr>& path, Signal<> Node::*gesture) {
    std::vector<Signal<>::Hooked> handlers;
    handlers.reserve(path.size());
    for (const NodePtr& node : path)
        handlers.push_back(((*node).*gesture).hooked());
    for (const auto& hooked : handlers)
        Signal<>::emit(hooked);
}

} // namespace

std::vector<NodePtr> Stage::touchPath() const {
    std::vector<NodePtr> path;
    Node* hit = top->hitTest(finger);
    for (Node* node = hit ? hit : top.get(); node; node = node->parent())
        path.push_back(node->shared_from_this());
    return path;
}

void Stage::move(Point point) {
    finger = {std::clamp(point.x, 0.0, StageWidth - 0.5), std::clamp(point.y, 0.0, StageHeight - 0.5)};
}

void Stage::press(Point point) {
    if (!StageArea.contains(point))
        return;
    move(point);
    const auto path = touchPath();
    pressPath.assign(path.begin(), path.end());
    deliver(path, &Node::pressed);
}

void Stage::release(Point point) {
    if (pressPath.empty() && !StageArea.contains(point))
        return;
    move(point);
    deliver(releasePath(), &Node::released);
}

// The player who held a button and turned to another window did not choose it: what sinks under the finger,
// and what lies inside it, hears nothing, while what lies around it hears the end of the touch, so that a
// drag ends.
bool Stage::lift() {
    if (pressPath.empty())
        return false;
    std::vector<NodePtr> path = releasePath();
    const auto outermostButton =
        std::find_if(path.rbegin(), path.rend(), [](const NodePtr& node) { return node->button; });
    path.erase(path.begin(), outermostButton.base());
    deliver(path, &Node::released);
    return true;
}

std::vector<NodePtr> Stage::releasePath() {
    const auto pressedNodes = std::exchange(pressPath, {});
    std::vector<NodePtr> path = touchPath();
    std::erase_if(path, [&](const NodePtr& node) {
        return std::ranges::none_of(pressedNodes,
                                    [&](const auto& pressed) { return pressed.lock() == node; });
    });
    return path;
}

const Node* Stage::heldButton() const {
    for (const auto& pressed : pressPath)
        if (const NodePtr node = pressed.lock(); node && node->button)
            return node.get();
    return nullptr;
}

void Stage::advanceTimelines() {
    // Gathered first, because the end of a timeline may change the tree.
    std::vector<NodePtr> playing;
    collectPlaying(top, playing);
    for (const NodePtr& node : playing)
        node->timeline().advance();
}

} // namespace kestrow
