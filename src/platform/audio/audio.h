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
    bool completing = false; // It has played its loops, and is yet to say so.
};

// Plays the library's sounds by their symbols.
class Audio {
public:
    // With no speakers, tracks run silently on the game's clock.
    Audio(const Assets& assets, const Clock& clock, AudioOutput* speakers);

    // An effect, once and at full volume.
    void play(std::string_view symbol);
    // A track started from its beginning while its completion is being told plays on from its end, as into a
    // loop of its own.
    std::shared_ptr<Playback> startTrack(std::string_view symbol, double position, int loops, double volume);

    void reportCompletions();

    Signal<std::string_view> started;

private:
    struct Started {
        std::weak_ptr<Playback> playback;
        std::filesystem::path file;
    };
    // A voice that has played its loops, held while the completions are told. One left over then stops.
    struct Ended {
        std::filesystem::path file;
        std::unique_ptr<Voice> voice;
    };

    std::unique_ptr<Voice> voiceFor(const std::filesystem::path& file, double position, int loops,
                                    double volume);

    const Assets& assets;
    std::unique_ptr<AudioOutput> silence;
    AudioOutput& output;
    std::vector<Started> playbacks;
    std::vector<Ended> ended;
};

} // namespace kestrow
