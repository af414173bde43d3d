#pragma once

namespace kestrow {

class Stage;

// The game as its host sees it: something to step, to draw, to touch and to interrupt.
class Application {
public:
    virtual ~Application() = default;

    virtual Stage& stage() = 0;
    virtual void step() = 0;
    virtual void back() = 0;
    // The game starts active. Telling it what it knows already does nothing.
    virtual void setActive(bool active) = 0;
    // Writes what the game holds to disk at once, for a host that is about to end without closing it.
    virtual void keepProgress() = 0;
};

} // namespace kestrow
