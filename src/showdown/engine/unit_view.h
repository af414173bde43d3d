#pragma once

#include "platform/platform.h"
#include "showdown/rules/cue.h"

namespace kestrow::showdown {

// One unit on the screen: its figure and meters, and the effects that belong to it alone. A pause holds its
// floating number and its fall; the others run on.
class UnitView {
public:
    enum class Focus {
        None,
        Acting,   // The enemy whose turn it is.
        Selected, // The player's chosen unit, or the enemy whose panel is open.
    };

    UnitView(Platform& platform, Node& layer, Unit& unit);

    Node& node() const { return *clip; }
    // Brings the clip into step with the unit.
    void show(Focus focus);

    // Takes the place of one that is still showing.
    void floatNumber(const cue::Number& number);
    // Fades out, calls `whenGone`, and fades in again.
    void vanish(std::function<void()> whenGone);
    void fadeIn(double seconds);
    // Fades out for good, and then takes the unit off the board.
    void fall();
    void blink();
    // It ends facing down.
    void spin();

private:
    void showFigure();
    void BlinkTimerFunc();
    void SpinTimerFunc();

    const Assets& assets;
    Unit& unit;
    const Piece clip;
    Node& body;
    Node& figure;
    Node& bar;
    const double HealthBarWidth;
    std::optional<Facing> shownFacing;
    Cell shownCell;

    // The clip's opacity is the product of these, so that no effect cuts another short.
    double presence = 1;
    double solidity = 1;
    int BlinkCount = 0;
    int SpinCount = 0;

    Tweener pausable;
    Tweener running;
    Timer blinkTimer;
    Timer spinTimer;
};

} // namespace kestrow::showdown
