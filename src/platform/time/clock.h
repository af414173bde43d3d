#pragma once

#include "platform/signal.h"

#include <cstdint>

namespace kestrow {

inline constexpr int FramesPerSecond = 60;

class Timer;

// The game's one clock. It moves a whole frame at a time, and runs the timer ticks that fall within that
// frame in the order in which they are due.
class Clock {
public:
    void advance();

    std::int64_t milliseconds() const { return now / UnitsPerMillisecond; }
    std::size_t runningTimers() const { return timers.size(); }

    // The per-frame callbacks. They run whether or not their owner is on the stage.
    Signal<> everyFrame;

private:
    friend class Timer;

    // A unit that divides both a frame and a millisecond, so that no rounding builds up.
    static constexpr std::int64_t UnitsPerMillisecond = 6;
    static constexpr std::int64_t UnitsPerFrame = 1000 * UnitsPerMillisecond / FramesPerSecond;

    std::int64_t now = 0;
    std::vector<Timer*> timers;
};

// A repeating timer, made stopped. Its handler may stop, start or destroy it.
class Timer {
public:
    Timer(Clock& clock, double milliseconds, std::function<void()> onTick);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { stop(); }

    // A running timer keeps its schedule; a stopped one begins a whole interval.
    void start();
    void stop();
    void restart();
    bool running() const { return isRunning; }

    // A running timer begins its interval anew.
    void setPeriod(double milliseconds);

private:
    friend class Clock;

    Clock& clock;
    std::function<void()> onTick;
    std::int64_t period = 0;
    std::int64_t due = 0;
    bool isRunning = false;
};

} // namespace kestrow
