#include "loudness/loudness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace kestrow::loudness {
namespace {

constexpr double Silence = -70; // the absolute gate, and what nothing at all measures

struct Biquad {
    std::array<double, 3> b{};
    std::array<double, 3> a{};
    double z1 = 0, z2 = 0;

    double operator()(double x) {
        const double y = b[0] * x + z1;
        z1 = b[1] * x - a[1] * y + z2;
        z2 = b[2] * x - a[2] * y;
        return y;
    }
};

// The K-weighting: a shelf for the head, then a high-pass for the ear, derived for any sample rate.
std::array<Biquad, 2> kWeighting(double rate) {
    Biquad shelf;
    {
        const double f0 = 1681.974450955533, gain = 3.999843853973347, q = 0.7071752369554196;
        const double k = std::tan(std::numbers::pi * f0 / rate);
        const double vh = std::pow(10.0, gain / 20.0), vb = std::pow(vh, 0.4996667741545416);
        const double a0 = 1.0 + k / q + k * k;
        shelf.b = {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0};
        shelf.a = {1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
    }
    Biquad highpass;
    {
        const double f0 = 38.13547087602444, q = 0.5003270373238773;
        const double k = std::tan(std::numbers::pi * f0 / rate);
        const double a0 = 1.0 + k / q + k * k;
        highpass.b = {1.0, -2.0, 1.0};
        highpass.a = {1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
    }
    return {shelf, highpass};
}

double lufs(double power) {
    return power > 0 ? std::max(Silence, -0.691 + 10.0 * std::log10(power)) : Silence;
}

// Mean power of the windows of `length` steps that end at each step, the steps before the start being silent.
std::vector<double> windows(const std::vector<double>& steps, std::size_t length) {
    std::vector<double> means;
    double sum = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        sum += steps[i];
        if (i >= length)
            sum -= steps[i - length];
        means.push_back(std::max(0.0, sum) / static_cast<double>(length));
    }
    return means;
}

// The gated mean of BS.1770: blocks under the absolute gate go, then those `relative` LU under the rest.
double gatedLoudness(const std::vector<double>& blocks, double relative) {
    double sum = 0;
    int count = 0;
    for (double p : blocks)
        if (lufs(p) > Silence)
            sum += p, ++count;
    if (count == 0)
        return Silence;
    const double gate = lufs(sum / count) - relative;
    sum = 0, count = 0;
    for (double p : blocks)
        if (lufs(p) > Silence && lufs(p) > gate)
            sum += p, ++count;
    return count ? lufs(sum / count) : Silence;
}

// EBU Tech 3342: the spread from the 10th to the 95th percentile of the gated 3 s windows.
double loudnessRange(const std::vector<double>& blocks) {
    std::vector<double> levels;
    for (double p : blocks)
        if (lufs(p) > Silence)
            levels.push_back(lufs(p));
    if (levels.empty())
        return 0;
    double sum = 0;
    for (double l : levels)
        sum += std::pow(10.0, (l + 0.691) / 10.0);
    const double gate = lufs(sum / static_cast<double>(levels.size())) - 20;
    std::erase_if(levels, [gate](double l) { return l <= gate; });
    if (levels.empty())
        return 0;
    std::ranges::sort(levels);
    const auto at = [&](double share) {
        return levels[static_cast<std::size_t>(std::lround(share * static_cast<double>(levels.size() - 1)))];
    };
    return at(0.95) - at(0.10);
}

// The highest sample of the signal four times oversampled, through a windowed sinc of 48 taps a phase.
double truePeak(const std::vector<float>& samples, int channels) {
    constexpr int Factor = 4, Half = 24;
    std::array<std::array<double, 2 * Half>, Factor> taps{};
    for (int phase = 0; phase < Factor; ++phase)
        for (int t = 0; t < 2 * Half; ++t) {
            const double x = (t - Half + 1) - static_cast<double>(phase) / Factor;
            const double sinc = x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
            const double window =
                0.5 + 0.5 * std::cos(std::numbers::pi * x / (Half + 0.5)); // Hann, over the taps' reach
            taps[phase][t] = sinc * window;
        }
    const auto frames = static_cast<long>(samples.size()) / channels;
    double peak = 0;
    for (int c = 0; c < channels; ++c)
        for (long n = 0; n < frames; ++n)
            for (int phase = 0; phase < Factor; ++phase) {
                double y = 0;
                for (int t = 0; t < 2 * Half; ++t) {
                    const long i = n + t - Half + 1;
                    if (i >= 0 && i < frames)
                        y += taps[phase][t] * samples[i * channels + c];
                }
                peak = std::max(peak, std::abs(y));
            }
    return peak > 0 ? 20.0 * std::log10(peak) : -200.0;
}

} // namespace

Figures measure(const std::vector<float>& samples, int channels, double rate) {
    // The power of each 10 ms step, summed over the channels, with 3 s of silence after the end so that the
    // last windows see the sound's tail leave. The game plays one channel on both speakers at full level, so
    // a single channel counts twice, as a dual-mono signal does.
    const double weight = channels == 1 ? 2.0 : 1.0;
    const auto step = static_cast<std::size_t>(std::lround(rate / 100));
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    const std::size_t padded = frames + static_cast<std::size_t>(3 * rate);
    std::vector<double> steps((padded + step - 1) / step, 0.0);
    for (int c = 0; c < channels; ++c) {
        auto filters = kWeighting(rate);
        for (std::size_t n = 0; n < steps.size() * step; ++n) {
            const double x = n < frames ? samples[n * static_cast<std::size_t>(channels) + c] : 0.0;
            const double y = filters[1](filters[0](x));
            steps[n / step] += weight * y * y / static_cast<double>(step);
        }
    }

    const auto momentary = windows(steps, 40), shortTerm = windows(steps, 300);
    // The gated measures take only windows that lie wholly within the sound: the gating blocks overlap by
    // three quarters (400 ms every 100 ms), and the range's windows move 100 ms at a time.
    const std::size_t end = frames / step;
    std::vector<double> blocks, rangeBlocks;
    for (std::size_t i = 39; i < end; i += 10)
        blocks.push_back(momentary[i]);
    for (std::size_t i = 299; i < end; i += 10)
        rangeBlocks.push_back(shortTerm[i]);

    return {.integrated = gatedLoudness(blocks, 10),
            .range = loudnessRange(rangeBlocks),
            .momentary = lufs(*std::ranges::max_element(momentary)),
            .shortTerm = lufs(*std::ranges::max_element(shortTerm)),
            .peak = truePeak(samples, channels)};
}

} // namespace kestrow::loudness
