#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace kestrow {
namespace {

constexpr std::size_t SameInstant = SampleRate / 40;
constexpr float Ceiling = 0.97F;
constexpr float RecoveryPerSample = 4.0F / SampleRate;

// Reads what the effect baker writes: 16-bit samples at the common rate, mono or stereo.
std::vector<StereoSample> readWave(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    const std::size_t format = bytes.find("fmt ");
    const std::size_t data = bytes.find("data");
    if (data == std::string::npos || format > data || data < format + 24)
        throw std::runtime_error("damaged sound " + file.string());

    const auto sampleAt = [&](std::size_t at) {
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
        return static_cast<float>(static_cast<std::int16_t>(byte(at) + 256 * byte(at + 1))) / 32768;
    };
    const std::size_t stride = bytes[format + 10] == 2 ? 4 : 2;
    std::vector<StereoSample> samples;
    for (std::size_t at = data + 8; at + stride <= bytes.size(); at += stride)
        samples.push_back({sampleAt(at), sampleAt(at + stride - 2)});
    return samples;
}

} // namespace

class Mixer::Track : public Voice {
public:
    Track(Mixer& mixer, const std::filesystem::path& file, double position, int loops, double volume)
        : mixer(mixer),
          stream(file),
          loopsLeft(loops),
          volume(static_cast<float>(volume)),
          heard(this->volume) {
        stream.seek(position);
        const std::scoped_lock lock(mixer.mutex);
        mixer.tracks.push_back(this);
    }
    ~Track() override {
        const std::scoped_lock lock(mixer.mutex);
        std::erase(mixer.tracks, this);
    }

    void setVolume(double newVolume) override {
        const std::scoped_lock lock(mixer.mutex);
        volume = static_cast<float>(newVolume);
    }
    double position() const override {
        const std::scoped_lock lock(mixer.mutex);
        return stream.position();
    }
    bool finished() const override {
        const std::scoped_lock lock(mixer.mutex);
        return loopsLeft <= 0;
    }

    void addTo(std::span<StereoSample> out, std::span<StereoSample> buffer) {
        std::size_t filled = 0;
        while (loopsLeft > 0 && filled < buffer.size()) {
            filled += stream.read(buffer.subspan(filled));
            if (filled < buffer.size() && --loopsLeft > 0)
                stream.seek(0);
        }
        // The volume glides to its new value, or a fade would crackle.
        const float glide = (volume - heard) / static_cast<float>(out.size());
        for (std::size_t i = 0; i < filled; ++i) {
            heard += glide;
            out[i].left += buffer[i].left * heard;
            out[i].right += buffer[i].right * heard;
        }
        heard = volume;
    }

private:
    Mixer& mixer;
    VorbisStream stream;
    int loopsLeft;
    float volume;
    float heard;
};

void Mixer::playEffect(const std::filesystem::path& file) {
    if (!loadedEffects.contains(file))
        loadedEffects[file] = readWave(file);
    const auto* samples = &loadedEffects[file];

    const std::scoped_lock lock(mutex);
    if (std::ranges::none_of(effects,
                             [&](const Effect& e) { return e.samples == samples && e.played < SameInstant; }))
        effects.push_back({samples});
}

std::unique_ptr<Voice> Mixer::startTrack(const std::filesystem::path& file, double position, int loops,
                                         double volume) {
    return std::make_unique<Track>(*this, file, position, loops, volume);
}

void Mixer::mix(std::span<StereoSample> out) {
    std::ranges::fill(out, StereoSample{});
    const std::scoped_lock lock(mutex);
    scratch.resize(out.size());
    for (Track* track : tracks)
        track->addTo(out, scratch);
    for (Effect& effect : effects) {
        for (std::size_t i = 0; i < out.size() && effect.played < effect.samples->size(); ++i) {
            const StereoSample sample = (*effect.samples)[effect.played++];
            out[i].left += sample.left;
            out[i].right += sample.right;
        }
    }
    std::erase_if(effects, [](const Effect& effect) { return effect.played == effect.samples->size(); });
    limit(out);
}

// Turns the whole mix down at once when it would clip, and lets it come back slowly.
void Mixer::limit(std::span<StereoSample> out) {
    for (StereoSample& sample : out) {
        const float peak = std::max({std::abs(sample.left), std::abs(sample.right), Ceiling});
        gain = std::min(gain + RecoveryPerSample, Ceiling / peak);
        sample = {sample.left * gain, sample.right * gain};
    }
}

} // namespace kestrow
