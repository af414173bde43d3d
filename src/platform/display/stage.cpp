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
    for (const NodePtr& node : path)
        node->pressed.emit();
}

void Stage::release(Point point) {
    if (pressPath.empty() && !StageArea.contains(point))
        return;
    move(point);
    const auto path = touchPath();
    const auto pressedNodes = std::exchange(pressPath, {});
    for (const NodePtr& node : path)
        node->released.emit();
    for (const NodePtr& node : path)
        if (std::ranges::any_of(pressedNodes, [&](const auto& pressed) { return pressed.lock() == node; }))
            node->clicked.emit();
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
