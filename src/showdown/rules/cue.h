#pragma once

#include "showdown/rules/unit.h"

#include <variant>

namespace kestrow::showdown {

// What the rules ask the screen to show, after they have changed the numbers. Units are named by slot.
namespace cue {

struct Number {
    int slot;
    Stat stat;
    int amount; // Rounded, and never below 0.
    bool gain;
};
struct Sparkles {
    int slot;
    Stat stat;
    bool rising;
};
struct Debris {
    Cell cell;
};
struct TrapSprung {
    Cell cell;
};
// The unit fades out and in again. In between, the screen calls arrive().
struct Vanish {
    int slot;
};
struct Blink {
    int slot;
};
struct Spin {
    int slot;
};
// The unit has fallen. Once it has faded, the screen takes it off the board.
struct Fall {
    int slot;
};
struct Sound {
    std::string_view symbol;
};

} // namespace cue

using Cue = std::variant<cue::Number, cue::Sparkles, cue::Debris, cue::TrapSprung, cue::Vanish, cue::Blink,
                         cue::Spin, cue::Fall, cue::Sound>;

} // namespace kestrow::showdown
