#include "platform/audio/audio.h"

#include "platform/assets.h"
#include "platform/audio/silent_output.h"

namespace kestrow {

void Playback::stop() {
    stoppedAt = position();
    voice.reset();
}

void Playback::setVolume(double volume) {
    if (voice)
        voice->setVolume(volume);
}

Audio::Audio(const Assets& assets, const Clock& clock, AudioOutput* speakers)
    : assets(assets),
      silence(std::make_unique<SilentOutput>(clock)),
      output(speakers ? *speakers : *silence) {}

void Audio::play(std::string_view symbol) {
    output.playEffect(assets.sound(symbol));
    started.emit(symbol);
}

std::shared_ptr<Playback> Audio::startTrack(std::string_view symbol, double position, int loops,
                                            double volume) {
    auto playback =
        std::make_shared<Playback>(output.startTrack(assets.sound(symbol), position, loops, volume));
    std::erase_if(playbacks, [](const auto& entry) { return entry.expired(); });
    playbacks.push_back(playback);
    started.emit(symbol);
    return playback;
}

void Audio::reportCompletions() {
    const auto current = playbacks;
    for (const auto& entry : current) {
        const auto playback = entry.lock();
        if (playback && playback->playing() && playback->voice->finished()) {
            playback->stop();
            playback->completed.emit();
        }
    }
}

} // namespace kestrow
