#pragma once

#include "platform/audio/mixer.h"

#include <cstdint>

namespace kestrow::sdl {

// Feeds a mixer to the sound device.
class Speakers {
public:
    Speakers();
    ~Speakers();

    // None if the machine has no sound device.
    AudioOutput* output() { return device != 0 ? &mixer : nullptr; }

private:
    Mixer mixer;
    std::uint32_t device = 0;
};

} // namespace kestrow::sdl
