#pragma once

#include "platform/time/tween.h"

namespace kestrow::river {

// The one hand on the time scale of the value tweens while a level stands, and so on the water's speed. The
// speed-up is a switch; the water slow lays its own factor over the whole game for a while, and when it ends
// the switch holds again. The scale is 1 once the level goes.
class Pace {
public:
    static constexpr double SpeedUpScale = 4;

    explicit Pace(TweenGroup& tweens) : tweens(tweens) {}
    Pace(const Pace&) = delete;
    Pace& operator=(const Pace&) = delete;
    ~Pace() { tweens.timeScale = 1; }

    void toggleSpeedUp() {
        spedUp = !spedUp;
        followSwitch();
    }
    bool speedUp() const { return spedUp; }

    void slow(double factor) { tweens.timeScale = factor; }
    void endSlow() { followSwitch(); }

private:
    void followSwitch() { tweens.timeScale = spedUp ? SpeedUpScale : 1; }

    TweenGroup& tweens;
    bool spedUp = false;
};

} // namespace kestrow::river
