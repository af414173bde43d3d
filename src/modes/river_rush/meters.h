#pragma once

// The two bars of River Rush, each with the word that flashes up when it is full.

#include "platform/platform.h"

namespace kestrow::river {

class Meter {
public:
    // The start panel shows the word as the bar's label; play hides it.
    void hideWord() { word.visible = false; }

protected:
    Meter(Platform& platform, Node& screen, NodePtr meter, Node& word);
    ~Meter() { hideWord(); }

    void slideTo(double target, double seconds) { slide.to(width, target, seconds, Ease::Linear); }
    void announce(std::string_view sound);

    Platform& platform;
    Piece clip;
    double& width; // Of the bar, in pixels.
    const double fullWidth;

private:
    Node& word;
    Tweener slide;
    Tweener fade;
};

// Fills with hits and leaks between them. Once it is full, hits do double damage until it has drained.
class BoostMeter : public Meter {
public:
    BoostMeter(Platform& platform, Node& screen);

    void everyFrame();
    void countHit();
    int multiplier() const { return Multiplier; }

private:
    bool BoostMode = false;
    int Multiplier = 1;
};

// Fills by itself during play, again and again.
class RageMeter : public Meter {
public:
    RageMeter(Platform& platform, Node& screen);

    // Tells whether the river rages in this frame.
    bool everyFrame();
};

} // namespace kestrow::river
