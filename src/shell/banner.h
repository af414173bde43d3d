#pragma once

#include "state/context.h"

namespace kestrow {

// A notice that drops in at the top of the stage for five seconds and takes five more to slide away.
class Banner {
public:
    enum class Place { Left, Middle, Right };

    Banner(Context& context, NodePtr clip, Place place);

    // Starts from above the stage, also if it is already on its way.
    void show(Node& shell);
    // For a banner whose words change.
    Node& node() { return *clip; }

private:
    void retract();
    void remove();

    Context& context;
    NodePtr clip;
    Tweener slide;
};

} // namespace kestrow
