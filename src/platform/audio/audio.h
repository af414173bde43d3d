#pragma once

#include "platform/audio/audio_output.h"
#include "platform/signal.h"

#include <string_view>

namespace kestrow {

class Assets;
class Clock;

// One playing of a track. It stops when its last holder lets go of it.
class Playback {
public:
    explicit Playback(std::unique_ptr<Voice> voice) : voice(std::move(voice)) {}

    void stop();
    bool playing() const { return voice != nullptr; }
    void setVolume(double volume);
    // In milliseconds. A stopped playback keeps the position at which it stopped.
    double position() const { return voice ? voice->position() : stoppedAt; }

    // All its loops have been played. A playback that was stopped never completes.
    Signal<> completed;

private:
    friend class Audio;

    std::unique_ptr<Voice> voice;
    double stoppedAt = 0;
};

// Plays the library's sounds by their symbols.
class Audio {
public:
    // With no speakers, tracks run silently on the game's clock.
    Audio(const Assets& assets, const Clock& clock, AudioOutput* speakers);

    // An effect, once and at full volume.
    void play(std::string_view symbol);
    std::shared_ptr<Playback> startTrack(std::string_view symbol, double position, int loops, double volume);

    void reportCompletions();

    Signal<std::string_view> started;

private:
    const Assets& assets;
    std::unique_ptr<AudioOutput> silence;
    AudioOutput& output;
    std::vector<std::weak_ptr<Playback>> playbacks;
};

} // namespace kestrow
