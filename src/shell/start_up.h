#pragma once

#include "state/context.h"

namespace kestrow {

// The loading bar. It loads a little in every frame, and fades once all is in.
class ThePreloader {
public:
    ThePreloader(Context& context, double fullWidth);

    Signal<> preloaderFinished;

private:
    void everyFrame();

    Context& context;
    double fullWidth;
    Piece clip;
    Tweener fade;
    Connection frameHook;
};

// Plays the splash clips one after the other in the middle of the stage.
class PrerollSponsors {
public:
    explicit PrerollSponsors(Context& context) : context(context) {}

    // Shows the next clip or, after the last, signals.
    void preroll();

    Signal<> prerollComplete;

private:
    Context& context;
    std::size_t index = 0;
    Piece clip;
    Connection finished;
};

} // namespace kestrow
