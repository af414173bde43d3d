#pragma once

#include "platform/audio/mixer.h"
#include "platform/time/clock.h"

#include <functional>

namespace kestrow {

// What the speakers play of a mixer while the game runs: a frame's worth of sound, then the game's frame, for
// as many frames as the time holds.
inline std::vector<StereoSample> hearFrames(Mixer& mixer, double seconds,
                                            const std::function<void()>& frame) {
    constexpr std::size_t PerFrame = SampleRate / FramesPerSecond;
    std::vector<StereoSample> heard(static_cast<std::size_t>(seconds * FramesPerSecond) * PerFrame);
    for (std::size_t done = 0; done < heard.size(); done += PerFrame) {
        mixer.mix(std::span(heard).subspan(done, PerFrame));
        frame();
    }
    return heard;
}

} // namespace kestrow
