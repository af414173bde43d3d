/*
 * Plays tracks as arithmetic on the clock, without decoding them.
 */
#include "platform/audio/silent_output.h"

#include "platform/audio/vorbis_stream.h"
#include "platform/time/clock.h"

#include <cmath>

namespace kestrow {
namespace {

class SilentVoice : public Voice {
public:
    SilentVoice(const Clock& clock, double length, double position, int loops)
        : clock(clock),
          origin(static_cast<double>(clock.milliseconds()) - position),
          length(length),
          loops(loops) {}

    void setVolume(double) override {}
    double position() const override { return finished() ? length : std::fmod(played(), length); }
    bool finished() const override { return played() >= length * loops; }
    // The origin stays, so no time is lost: a 3000 ms track of one loop, extended at 3016, stands
    // at 16 and ends at 6000.
    void playOn(int more) override { loops += more; }

private:
    double played() const { return static_cast<double>(clock.milliseconds()) - origin; }

    const Clock& clock;
    double origin;
    double length;
    int loops;
};

} // namespace

std::unique_ptr<Voice> SilentOutput::startTrack(const std::filesystem::path& file, double position, int loops,
                                                double /*volume*/) {
    // Finding a length means opening the file, so it is done once per track.
    if (!lengths.contains(file))
        lengths[file] = VorbisStream(file).length();
    return std::make_unique<SilentVoice>(clock, lengths[file], position, loops);
}

} // namespace kestrow
