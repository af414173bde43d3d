#include "loudness/loudness.h"
#include "platform/audio/mixer.h"
#include "support/play_catch_me.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace kestrow {
namespace {

struct Heard {
    std::size_t sample;
    std::string symbol;
};

// A player who taps the devil six times a second, forty times, on a stage where he also roams: every sound
// that the game plays until the level is over, and when.
std::vector<Heard> playBusyChase() {
    TestGame game;
    game.openMap();
    enterCatchMe(game, 1);
    game->sounds();
    std::vector<Heard> heard;
    int taps = 0;
    for (int frame = 0; !game.showing("LevelOverMenu"); ++frame) {
        if (taps < 40 && frame % 10 == 0) {
            const Point devil = game->node("devilpursuit").stageBounds().centre();
            game->press(devil);
            game->release(devil);
        }
        for (const std::string& symbol : game->sounds()) {
            taps += symbol == "DH";
            heard.push_back({static_cast<std::size_t>(frame) * SampleRate / FramesPerSecond, symbol});
        }
        game->frames(1);
        if (frame > 60 * FramesPerSecond)
            throw std::runtime_error("the devil kept out of reach");
    }
    return heard;
}

// What the mixer plays of the map's music, from a moment in its middle, and of these effects.
std::vector<StereoSample> render(bool music, const std::vector<Heard>& effects, std::size_t length) {
    Mixer mixer;
    const auto track = music ? mixer.startTrack(testAssets().sound("KestrowMap"), 20000, 1, 1) : nullptr;
    std::vector<StereoSample> out(length);
    std::size_t done = 0;
    for (const Heard& effect : effects) {
        mixer.mix(std::span(out).subspan(done, effect.sample - done));
        done = effect.sample;
        mixer.playEffect(testAssets().sound(effect.symbol));
    }
    mixer.mix(std::span(out).subspan(done));
    return out;
}

// The effects summed as the mixer would sum them if it had no limiter: each is played by a mixer of its
// own, which one effect alone never makes limit.
std::vector<StereoSample> sumOf(const std::vector<Heard>& effects, std::size_t length) {
    std::map<std::string, std::vector<StereoSample>> alone;
    std::vector<StereoSample> sum(length);
    for (const Heard& effect : effects) {
        auto& sound = alone[effect.symbol];
        if (sound.empty())
            sound = render(false, {{0, effect.symbol}}, 4 * SampleRate);
        for (std::size_t i = 0; i < sound.size() && effect.sample + i < length; ++i) {
            sum[effect.sample + i].left += sound[i].left;
            sum[effect.sample + i].right += sound[i].right;
        }
    }
    return sum;
}

loudness::Figures measure(const std::vector<StereoSample>& sound) {
    std::vector<float> samples;
    for (const StereoSample& each : sound)
        samples.insert(samples.end(), {each.left, each.right});
    return loudness::measure(samples, 2, SampleRate);
}

float peakOf(const StereoSample& sample) {
    return std::max(std::abs(sample.left), std::abs(sample.right));
}

TEST(ABusyChase, IsHeardWithinItsMusicAndLeavesTheMusicLevel) {
    const std::vector<Heard> effects = playBusyChase();
    ASSERT_FALSE(effects.empty()) << "the chase played no sound";
    const std::size_t length = effects.back().sample + SampleRate * 3 / 2;
    const auto music = render(true, {}, length);
    const auto sounds = sumOf(effects, length);
    const auto both = render(true, effects, length);

    // Where the mix would clip, the limiter turns the music down with the effects: how far, against the sum
    // of the two.
    float deepest = 1;
    for (std::size_t i = 0; i < length; ++i) {
        const StereoSample sum{music[i].left + sounds[i].left, music[i].right + sounds[i].right};
        if (peakOf(sum) > 0.05F)
            deepest = std::min(deepest, peakOf(both[i]) / peakOf(sum));
    }
    const double chase = measure(sounds).integrated, tune = measure(music).integrated;
    EXPECT_LE(std::abs(chase - tune), 3) << "the effects at " << chase << " LUFS, the music at " << tune;
    EXPECT_GE(20 * std::log10(deepest), -1);
}

} // namespace
} // namespace kestrow
