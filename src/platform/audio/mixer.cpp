#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace kestrow {
namespace {

constexpr std::size_t SameInstant = SampleRate / 40;
constexpr float Ceiling = 0.97F;
constexpr float RecoveryPerSample = 4.0F / SampleRate;
constexpr float RampSamples = SampleRate * 0.005F; // how long a track takes to start or stop

// Reads what the effect baker writes: 16-bit samples at the common rate, mono or stereo. A mono sample plays
// on both channels at full level, as the bake measures it.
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

// A track as the mixer plays it. It outlives its voice by the fade that stops it.
class Mixer::Sounding {
public:
    Sounding(const std::filesystem::path& file, double position, int loops, float volume)
        : stream(file), length(stream.length()), loopsLeft(loops), volume(volume), heard(volume) {
        stream.seek(position);
    }

    void addTo(std::span<StereoSample> out, std::span<StereoSample> buffer) {
        // Past its last loop it reads on from the beginning all the same, so that more loops join at once.
        std::size_t filled = 0;
        bool rewound = false;
        while (filled < buffer.size()) {
            const std::size_t read = stream.read(buffer.subspan(filled));
            filled += read;
            if (filled == buffer.size() || (rewound && read == 0))
                break; // full, or a track with nothing in it
            loopsLeft = std::max(loopsLeft - 1, 0);
            stream.seek(0);
            rewound = true;
        }
        // The volume glides to its new value, or a fade would crackle.
        const float glide = (volume - heard) / static_cast<float>(out.size());
        const float ramp = stopped ? -1.0F / RampSamples : 1.0F / RampSamples;
        for (std::size_t i = 0; i < filled; ++i) {
            heard += glide;
            presence = std::clamp(presence + ramp, 0.0F, 1.0F);
            out[i].left += buffer[i].left * heard * presence;
            out[i].right += buffer[i].right * heard * presence;
        }
        heard = volume;
    }
    bool over() const { return stopped && presence == 0; }
    bool finished() const { return loopsLeft <= 0; }
    double position() const { return finished() ? length : stream.position(); }

    VorbisStream stream;
    const double length;
    int loopsLeft;
    float volume;
    bool stopped = false;

private:
    float heard;
    float presence = 0; // From 0 to 1 as it starts, and back as it stops.
};

class Mixer::Track : public Voice {
public:
    Track(Mixer& mixer, const std::filesystem::path& file, double position, int loops, double volume)
        : mixer(mixer) {
        auto made = std::make_unique<Sounding>(file, position, loops, static_cast<float>(volume));
        sounding = made.get();
        const std::scoped_lock lock(mixer.mutex);
        mixer.tracks.push_back(std::move(made));
    }
    ~Track() override {
        const std::scoped_lock lock(mixer.mutex);
        sounding->stopped = true;
    }

    void setVolume(double newVolume) override {
        const std::scoped_lock lock(mixer.mutex);
        sounding->volume = static_cast<float>(newVolume);
    }
    double position() const override {
        const std::scoped_lock lock(mixer.mutex);
        return sounding->position();
    }
    bool finished() const override {
        const std::scoped_lock lock(mixer.mutex);
        return sounding->finished();
    }
    void playOn(int loops) override {
        const std::scoped_lock lock(mixer.mutex);
        sounding->loopsLeft += loops;
    }

private:
    Mixer& mixer;
    Sounding* sounding; // The mixer's; it is let go only once stopped.
};

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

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
    for (const auto& track : tracks)
        track->addTo(out, scratch);
    std::erase_if(tracks, [](const auto& track) { return track->over(); });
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
