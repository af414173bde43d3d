#pragma once

#include <filesystem>
#include <memory>

namespace kestrow {

// A track that is sounding. It falls silent when it is destroyed.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void setVolume(double volume) = 0;
    // Milliseconds from the start of the track; the end, once it has finished.
    virtual double position() const = 0;
    // All its loops have been played.
    virtual bool finished() const = 0;
    // Adds passes to those it has left. A finished voice takes them up from its end, as it takes up a loop.
    virtual void playOn(int loops) = 0;
};

// Where sound goes: to the speakers, or nowhere.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual void playEffect(const std::filesystem::path& file) = 0;
    // Plays the track `loops` times in all, the first time from `position`.
    virtual std::unique_ptr<Voice> startTrack(const std::filesystem::path& file, double position, int loops,
                                              double volume) = 0;
};

} // namespace kestrow
