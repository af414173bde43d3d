#include "platform/audio/mixer.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kestrow {
namespace {

std::vector<float> listen(Mixer& mixer, double seconds) {
    std::vector<StereoSample> samples(static_cast<std::size_t>(seconds * SampleRate));
    mixer.mix(samples);
    std::vector<float> left(samples.size());
    std::ranges::transform(samples, left.begin(), &StereoSample::left);
    return left;
}

float peakOf(const std::vector<float>& samples) {
    return std::max(std::ranges::max(samples), -std::ranges::min(samples));
}

TEST(Mixer, SoundsTwoTracksAtOnceEachAtItsVolume) {
    const auto play = [](double menuVolume, double mapVolume) {
        Mixer mixer;
        const auto menu = mixer.startTrack(testAssets().sound("KestrowMainMenu"), 5000, 1, menuVolume);
        const auto map = mixer.startTrack(testAssets().sound("KestrowMap"), 5000, 1, mapVolume);
        return listen(mixer, 0.2);
    };
    const auto menu = play(1, 0);
    const auto map = play(0, 1);
    const auto both = play(0.5, 0.25);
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
    EXPECT_NEAR(twice->position(), 200, 0.1);
    EXPECT_FALSE(twice->finished());
    EXPECT_TRUE(once->finished());
}

TEST(Mixer, TenOfOneEffectSoundAsOneAndAPileOfEffectsDoesNotClip) {
    const auto play = [](const std::vector<std::string>& effects) {
        Mixer mixer;
        for (const std::string& effect : effects)
            mixer.playEffect(testAssets().sound(effect));
        return listen(mixer, 0.5);
    };
    EXPECT_EQ(play(std::vector<std::string>(10, "NormalAttackSFX")), play({"NormalAttackSFX"}));
    const float pile = peakOf(play({"NormalAttackSFX", "ExplodeSFX", "SmashSFX", "WhipCrack", "ShowdownSFX",
                                    "Tivv", "RankTextSFX", "DrillSFX", "DashMoveSFX", "PurchaseSFX"}));
    EXPECT_GT(pile, 0.9);
    EXPECT_LT(pile, 1);
}

} // namespace
} // namespace kestrow
