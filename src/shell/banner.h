#pragma once

#include "state/context.h"

namespace kestrow {

// A notice that drops in at a top corner for five seconds and takes five more to slide away.
class Banner {
public:
    enum class Corner { Left, Right };

    Banner(Context& context, NodePtr clip, Corner corner);

    // Starts from above the stage, also if it is already on its way.
    void show(Node& shell);

private:
    void retract();
    void remove();

    Context& context;
    NodePtr clip;
    Tweener slide;
};

} // namespace kestrow
