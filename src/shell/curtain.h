#pragma once

#include "common/screen.h"

namespace kestrow {

// Changes the screen: closes for a second, swaps the screens, waits half a second and opens. From the start
// of a change until the swap, both screens are attached and neither takes touches.
class Curtain {
public:
    // Attaches the first screen, and itself above it, open.
    Curtain(Context& context, Node& shell, Screen& first);

    // A change that overtakes another goes from whichever screen is still in view.
    void TransitionClose(Screen& next);
    // Comes back on top if it is in use.
    void raise() { transitionimg->raiseToTop(); }

    bool closing() const { return incoming != nullptr; }
    // From the start of a change until the curtain has opened again.
    bool changing() const { return busy; }

    Signal<> swapped;

private:
    void TransitionOpen();
    void StartTransitionTimer();
    void TransitionRemove();
    static void takeAway(Screen& screen);

    Context& context;
    Node& shell;
    NodePtr transitionimg;
    Screen* inView;
    Screen* incoming = nullptr;
    bool busy = false;
    Timer transitionTimer;
    Tweener panels;
};

} // namespace kestrow
