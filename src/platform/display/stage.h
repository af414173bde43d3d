#pragma once

#include "platform/display/node.h"

namespace kestrow {

// The root of the display tree, and the one finger that touches it. Every touch ends at the root's own
// signals, also one that lands on nothing.
class Stage {
public:
    Node& root() const { return *top; }

    // A mouse can leave the window, but a finger cannot leave the glass: a touch that begins outside the
    // stage is none, and one that strays out is held at the edge.
    void press(Point point);
    void move(Point point);
    void release(Point point);
    // Ends a touch whose release went to another window, as a release where the finger last was that no
    // button hears, and tells whether there was one.
    bool lift();

    // Where the finger is, or last was, in stage pixels.
    Point pointer() const { return finger; }
    // The button that the finger holds down, if any.
    const Node* heldButton() const;

    void advanceTimelines();

private:
    // The node under the finger and all around it, innermost first. Holding them lets a handler detach or
    // drop any of them.
    std::vector<NodePtr> touchPath() const;
    // Ends the touch: what is under the finger of what it pressed.
    std::vector<NodePtr> releasePath();

    NodePtr top = Node::make();
    Point finger;
    std::vector<std::weak_ptr<Node>> pressPath;
};

} // namespace kestrow
