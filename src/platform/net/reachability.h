#pragma once

#include "platform/signal.h"
#include "platform/time/clock.h"

#include <optional>

namespace kestrow {

// Watches whether the game service can be reached. The first verdict comes on a frame after start().
class Reachability {
public:
    explicit Reachability(Clock& clock) : clock(clock) {}
    virtual ~Reachability() = default;

    void start() {
        frameHook = clock.everyFrame.connect([this] {
            const auto verdict = poll();
            if (verdict && verdict != reachable) {
                reachable = verdict;
                changed.emit(*verdict);
            }
        });
    }

    Signal<bool> changed;

protected:
    Clock& clock;

private:
    // A verdict, if there is one this frame. Never waits.
    virtual std::optional<bool> poll() = 0;

    std::optional<bool> reachable;
    Connection frameHook;
};

// For a build without a probe address: the service on the device is always there, and nothing is sent.
class AlwaysReachable : public Reachability {
public:
    using Reachability::Reachability;

private:
    std::optional<bool> poll() override { return true; }
};

} // namespace kestrow
