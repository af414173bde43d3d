/*
 * Runs timers by moving the time from one due tick to the next within a frame, so that a handler
 * sees its own due moment, not the frame's end.
 */
#include "platform/time/clock.h"

#include <algorithm>
#include <cmath>

namespace kestrow {

void Clock::advance() {
    const std::int64_t frameEnd = now + UnitsPerFrame;
    while (!timers.empty()) {
        Timer* next = *std::ranges::min_element(timers, {}, &Timer::due);
        if (next->due > frameEnd)
            break;
        now = next->due;
        // Moved on before the handler runs, so that a restart or a new period set there is not
        // overwritten.
        next->due += next->period;
        const auto onTick = next->onTick; // A copy, as the tick may destroy its timer.
        onTick();
    }
    now = frameEnd;
}

Timer::Timer(Clock& clock, double milliseconds, std::function<void()> onTick)
    : clock(clock), onTick(std::move(onTick)) {
    setPeriod(milliseconds);
}

void Timer::start() {
    if (isRunning)
        return;
    isRunning = true;
    due = clock.now + period;
    clock.timers.push_back(this);
}

void Timer::stop() {
    isRunning = false;
    std::erase(clock.timers, this);
}

void Timer::restart() {
    stop();
    start();
}

void Timer::setPeriod(double milliseconds) {
    // At least 1, as a period of 0 would hold advance() in its loop; 1500 ms make 9000 units, or
    // 90 frames.
    period = std::max<std::int64_t>(1, std::llround(milliseconds * Clock::UnitsPerMillisecond));
    due = clock.now + period;
}

} // namespace kestrow
