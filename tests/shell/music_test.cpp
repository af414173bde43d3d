#include "shell/music.h"
#include "support/bare_context.h"
#include "support/listening.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kestrow {
namespace {

// The game hears that a resumed track has ended a frame after the mixer has played its end, and only then
// starts it over; the player must hear it go on as it does into a loop of its own.
TEST(Music, ATrackResumedNearItsEndGoesOnIntoItsNextPlayingAsIntoALoop) {
    const auto& file = testAssets().sound(Track::MainMenu);
    const double length = VorbisStream(file).length();
    Mixer mixer;
    BareContext bare(&mixer);
    Music music(bare.context, [] { return Music::Audience{.map = false, .menus = true}; });
    std::vector<StereoSample> tune(static_cast<std::size_t>((length - 1000) * SampleRate / 1000));
    mixer.mix(tune);
    music.pause();
    hearFrames(mixer, 0.5, [] {});
    music.ResumeBGM();
    const auto resumed = hearFrames(mixer, 2, [&] {
        bare.context.step();
        music.everyFrame();
    });

    VorbisStream paused(file);
    paused.read(tune);
    Mixer looping;
    const auto loop = looping.startTrack(file, paused.position(), 2, 1);
    const auto joined = hearFrames(looping, 2, [] {});
    const auto apart = [&](std::size_t i) {
        return std::max(std::abs(resumed[i].left - joined[i].left),
                        std::abs(resumed[i].right - joined[i].right));
    };
    std::size_t same = 0;
    while (same < resumed.size() && apart(same) < 1e-4)
        ++same;
    EXPECT_EQ(same, resumed.size()) << "parts from the loop " << 1000 * static_cast<double>(same) / SampleRate
                                    << " ms after the resume";
}

} // namespace
} // namespace kestrow
