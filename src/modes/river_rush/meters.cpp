/*
 * Drives two bars and the words that flash with them. The boost bar fills by hits and leaks until
 * it is full, then drains as a boost, while the rage bar fills by time alone. Both take their next
 * step when width is exactly 0 or fullWidth, so a slide has to end on those very values.
 */
#include "modes/river_rush/meters.h"

#include <algorithm>

namespace kestrow::river {
namespace {

constexpr double GainPerHit = 0.02;
constexpr double GainSeconds = 0.2;
constexpr double LeakPerFrame = 0.5;
constexpr double BoostDuration = 5;
constexpr int MultiplierFactor = 2;
constexpr double RageMeterDuration = 10;
constexpr double RageDrainSeconds = 1;
constexpr double WordFadeSeconds = 4;

} // namespace

Meter::Meter(Platform& platform, Node& screen, NodePtr meter, Node& word)
    : platform(platform),
      clip(screen, std::move(meter)),
      width(clip["Bar"].area.width),
      fullWidth(width),
      word(word),
      slide(platform.valueTweens),
      fade(platform.slides) {
    // fullWidth has been read from the bar by now. Emptied any earlier, the bar would give a full
    // width of 0.
    width = 0;
    word.visible = true;
    word.alpha = 1;
}

void Meter::announce(std::string_view sound) {
    platform.audio.play(sound);
    word.visible = true;
    word.alpha = 1;
    word.raiseToTop();
    fade.to(word, &Node::alpha, 0, WordFadeSeconds);
}

BoostMeter::BoostMeter(Platform& platform, Node& screen)
    : Meter(platform, screen, platform.assets.make("ComboMeter", "combometer"), screen["BoostText"]) {}

void BoostMeter::everyFrame() {
    // Set before the mode is tested, so the doubled value stays until the call after the one that
    // ends the boost.
    Multiplier = BoostMode ? MultiplierFactor : 1;
    if (!BoostMode)
        width = std::max(0.0, width - LeakPerFrame);
    else if (width == 0)
        BoostMode = false;
    else if (width == fullWidth && !platform.valueTweens.paused())
        slideTo(0, BoostDuration);
}

void BoostMeter::countHit() {
    if (BoostMode)
        return;
    // A bar 200 wide gains 4 for a hit, counted from where it stands now. At the top std::min
    // gives back fullWidth itself, so the equality test below is exact.
    const double target = std::min(width + fullWidth * GainPerHit, fullWidth);
    BoostMode = target == fullWidth;
    if (BoostMode)
        announce("PB");
    slideTo(target, GainSeconds);
}

RageMeter::RageMeter(Platform& platform, Node& screen)
    : Meter(platform, screen, platform.assets.make("RiverRageMeter", "riverragemeter"), screen["RageText"]) {}

// True on a frame that finds the bar full. It then drains for 1 second, and the next fill takes
// 10.
bool RageMeter::everyFrame() {
    // A slide that began during a pause would run through it.
    if (platform.valueTweens.paused())
        return false;
    if (width == 0)
        slideTo(fullWidth, RageMeterDuration);
    if (width != fullWidth)
        return false;
    slideTo(0, RageDrainSeconds);
    announce("RR");
    return true;
}

} // namespace kestrow::river
