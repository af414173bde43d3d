#pragma once

#include "platform/audio/audio_output.h"

#include <map>

namespace kestrow {

class Clock;

// Sound for a machine without any. Tracks still take their time, on the game's clock.
class SilentOutput : public AudioOutput {
public:
    explicit SilentOutput(const Clock& clock) : clock(clock) {}

    void playEffect(const std::filesystem::path&) override {}
    std::unique_ptr<Voice> startTrack(const std::filesystem::path& file, double position, int loops,
                                      double volume) override;

private:
    const Clock& clock;
    std::map<std::filesystem::path, double> lengths;
};

} // namespace kestrow
