/*
 * Mixes real game sounds into sample buffers and measures the waveform. A track plays while its
 * handle is held, and it moves on by the samples mixed, not by elapsed time. The fade tests look
 * back from the end of a buffer for the last sample above zero, which tells both when a track fell
 * silent and whether it broke off at an audible level.
 */
#include "platform/audio/audio.h"
#include "support/listening.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kestrow {
namespace {

// Mixing moves the tracks on, so a second call would hear what follows.
std::vector<float> listen(Mixer& mixer, double seconds) {
    std::vector<StereoSample> samples(static_cast<std::size_t>(seconds * SampleRate));
    mixer.mix(samples);
    std::vector<float> left(samples.size());
    std::ranges::transform(samples, left.begin(), &StereoSample::left);
    return left;
}

// The lowest sample is negated so that a deep trough counts like a high crest. There must be at
// least one sample, as ranges::max has no answer for an empty range.
float peakOf(const std::vector<float>& samples) {
    return std::max(std::ranges::max(samples), -std::ranges::min(samples));
}

TEST(Mixer, SoundsTwoTracksAtOnceEachAtItsVolume) {
    const auto play = [](double menuVolume, double mapVolume) {
        Mixer mixer;
        // Neither handle is read, but both must live until the mix is taken, since letting go of
        // one stops its track.
        const auto menu = mixer.startTrack(testAssets().sound("KestrowMainMenu"), 5000, 1, menuVolume);
        const auto map = mixer.startTrack(testAssets().sound("KestrowMap"), 5000, 1, mapVolume);
        return listen(mixer, 0.2);
    };
    const auto menu = play(1, 0);
    const auto map = play(0, 1);
    const auto both = play(0.5, 0.25);
    // Were either track silent, the comparison below would prove little.
    ASSERT_GT(std::min(peakOf(menu), peakOf(map)), 0.01);
    for (std::size_t i = 0; i < both.size(); ++i)
        ASSERT_NEAR(both[i], menu[i] / 2 + map[i] / 4, 1e-5);
}

TEST(Mixer, LoopsWithoutAGapAndFinishesAfterItsLastLoop) {
    const auto& file = testAssets().sound("KestrowMap");
    const double length = VorbisStream(file).length();
    Mixer mixer;
    const auto twice = mixer.startTrack(file, length - 100, 2, 1);
    const auto once = mixer.startTrack(file, length - 100, 1, 1);
    listen(mixer, 0.3);
    // Of the 300 ms heard, 100 finish the first loop and 200 run into the second.
    EXPECT_NEAR(twice->position(), 200, 0.1);
    EXPECT_FALSE(twice->finished());
    EXPECT_TRUE(once->finished());
}

// As the music does when the game loses focus and regains it.
TEST(Mixer, StartsAndStopsATrackMidTuneWithoutAClick) {
    const auto loudest = [](const StereoSample& s) { return std::max(std::abs(s.left), std::abs(s.right)); };
    // A wave may happen to be near zero at one position, where even an abrupt start would pass, so
    // five are tried.
    for (const double position : {1500.0, 7250.0, 20000.0, 33333.0, 48000.0}) {
        Mixer mixer;
        auto track = mixer.startTrack(testAssets().sound("KestrowMap"), position, 1, 1);
        std::vector<StereoSample> heard(1024);
        mixer.mix(heard);
        const float start = loudest(heard.front());
        const float playing = loudest(*std::ranges::max_element(heard, {}, loudest));
        // The next mix must still carry the fade-out of a track whose handle is gone.
        track.reset();
        std::vector<StereoSample> after(1024);
        mixer.mix(after);
        heard.insert(heard.end(), after.begin(), after.end());
        const auto sounding = std::ranges::find_if(heard.rbegin(), heard.rend(),
                                                   [&](const StereoSample& s) { return loudest(s) > 0; });

        // This also ensures that the search found a sample, so that it may be dereferenced below.
        ASSERT_GT(playing, 0.05F) << position;
        EXPECT_LT(start, 0.003F) << position;                       // under -50 dBFS
        EXPECT_LT(loudest(*sounding), 0.003F) << position;          // the last sound before silence
        EXPECT_LT(heard.rend() - sounding, 1024 + SampleRate / 100) // and silence within 10 ms
            << position;
    }
}

// A track ends mid-wave, and the game hears of it only at its next frame. With nothing to follow it, what
// runs on past the end fades out, as a stopped track does.
TEST(Audio, ATrackThatPlaysOutItsLastLoopFadesOutAtItsEnd) {
    const auto loudest = [](const StereoSample& s) { return std::max(std::abs(s.left), std::abs(s.right)); };
    for (const char* symbol :
         {"KestrowMainMenu", "KestrowMap", "KestrowGame", "KestrowPictorialGame", "KestrowProspectorGame",
          "KestrowBattleGame", "KestrowPursuitGame", "KestrowTheme1"}) {
        const double length = VorbisStream(testAssets().sound(symbol)).length();
        Mixer mixer;
        Clock clock;
        Audio audio(testAssets(), clock, &mixer);
        const auto playback = audio.startTrack(symbol, length - 100, 1, 1);
        int completions = 0;
        const Connection counted = playback->completed.connect([&] { ++completions; });
        const auto heard = hearFrames(mixer, 0.4, [&] { audio.reportCompletions(); });
        const auto sounding = std::ranges::find_if(heard.rbegin(), heard.rend(),
                                                   [&](const StereoSample& s) { return loudest(s) > 0; });
        ASSERT_TRUE(sounding != heard.rend()) << symbol << ": the mix was all silence";

        EXPECT_EQ(completions, 1) << symbol;
        EXPECT_EQ(playback->position(), length) << symbol;
        EXPECT_LT(loudest(*sounding), 0.003F) << symbol; // the last sound before silence, under -50 dBFS
        const double silentAfter = 1000.0 * static_cast<double>(heard.rend() - sounding) / SampleRate;
        EXPECT_GE(silentAfter, 100) << symbol;
        // The tune has 100 ms left; up to two frames may pass before the game hears of the end,
        // and the fade may take 10 ms more.
        EXPECT_LT(silentAfter, 100 + 2 * 1000.0 / FramesPerSecond + 10) << symbol;
    }
}

TEST(Mixer, TenOfOneEffectSoundAsOneAndAPileOfEffectsDoesNotClip) {
    const auto play = [](const std::vector<std::string>& effects) {
        Mixer mixer;
        for (const std::string& effect : effects)
            mixer.playEffect(testAssets().sound(effect));
        return listen(mixer, 0.5);
    };
    // The vectors must match sample for sample: ten requests for one effect add no loudness.
    EXPECT_EQ(play(std::vector<std::string>(10, "NormalAttackSFX")), play({"NormalAttackSFX"}));
    const float pile = peakOf(play({"NormalAttackSFX", "ExplodeSFX", "SmashSFX", "WhipCrack", "ShowdownSFX",
                                    "Tivv", "RankTextSFX", "DrillSFX", "DashMoveSFX", "PurchaseSFX"}));
    // The lower bound shows that the pile comes near full scale, so that the upper one is put to
    // the test.
    EXPECT_GT(pile, 0.9);
    EXPECT_LT(pile, 1);
}

} // namespace
} // namespace kestrow
