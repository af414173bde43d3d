#pragma once

#include "platform/audio/audio_output.h"
#include "platform/audio/vorbis_stream.h"

#include <map>
#include <mutex>
#include <vector>

namespace kestrow {

// Mixes any number of tracks and effects. The sound device calls mix() from a thread of its own, the only
// other thread in the game. A track that starts or stops mid-tune, as the music does when the game loses and
// regains focus, fades in or out over a few milliseconds, so that it does not click. A track that has played
// all its loops runs on into its beginning as a loop would, for the game hears of its end only a frame later:
// played on, it has joined its end as a loop does, and let go, it fades out there.
class Mixer : public AudioOutput {
public:
    Mixer();
    ~Mixer() override;

    // An effect that has only just started is not started again: ten hits at once sound as one, not ten
    // times as loud.
    void playEffect(const std::filesystem::path& file) override;
    std::unique_ptr<Voice> startTrack(const std::filesystem::path& file, double position, int loops,
                                      double volume) override;

    void mix(std::span<StereoSample> out);

private:
    class Track;
    class Sounding;
    struct Effect {
        const std::vector<StereoSample>* samples;
        std::size_t played = 0;
    };

    void limit(std::span<StereoSample> out);

    std::map<std::filesystem::path, std::vector<StereoSample>> loadedEffects;

    std::mutex mutex;                              // Guards all below, and the tracks themselves.
    std::vector<std::unique_ptr<Sounding>> tracks; // Kept until a stopped track has faded out.
    std::vector<Effect> effects;
    std::vector<StereoSample> scratch;
    float gain = 1;
};

} // namespace kestrow
