/*
 * Hands out tracks as shared playbacks and remembers them only weakly, so that holding on to them
 * is left to the callers. reportCompletions() looks for finished voices, sets them aside and then
 * tells their playbacks. A handler that starts the same file again during this gets the waiting
 * voice back through startTrack(), instead of a new one.
 */
#include "platform/audio/audio.h"

#include "platform/assets.h"
#include "platform/audio/silent_output.h"

#include <algorithm>

namespace kestrow {

void Playback::stop() {
    // The position must be read while the voice is still there. Clearing the flag below also
    // cancels a completion not yet told, as when one handler stops another track that ended in the
    // same frame.
    stoppedAt = position();
    voice.reset();
    completing = false;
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
    const std::filesystem::path& file = assets.sound(symbol);
    auto playback = std::make_shared<Playback>(voiceFor(file, position, loops, volume));
    std::erase_if(playbacks, [](const Started& entry) { return entry.playback.expired(); });
    playbacks.push_back({playback, file});
    started.emit(symbol);
    return playback;
}

std::unique_ptr<Voice> Audio::voiceFor(const std::filesystem::path& file, double position, int loops,
                                       double volume) {
    const auto ending = std::ranges::find(ended, file, &Ended::file);
    if (position != 0 || ending == ended.end())
        return output.startTrack(file, position, loops, volume);
    auto voice = std::move(ending->voice);
    // Each ended voice is given out once, so a second start of the same file takes another ended
    // voice or a new one.
    ended.erase(ending);
    voice->playOn(loops);
    voice->setVolume(volume);
    return voice;
}

// Every completion of the frame is taken before any is told, so that whichever handler starts a track over
// finds it still sounding.
void Audio::reportCompletions() {
    std::vector<std::weak_ptr<Playback>> completed;
    // Handlers may start tracks, which alters this list, so none may run inside the loop.
    for (const Started& entry : playbacks) {
        const auto playback = entry.playback.lock();
        if (playback && playback->playing() && playback->voice->finished()) {
            playback->stoppedAt = playback->voice->position();
            ended.push_back({entry.file, std::move(playback->voice)});
            playback->completing = true;
            completed.push_back(playback);
        }
    }
    for (const auto& entry : completed) {
        // An earlier handler may have released this playback, and then it is skipped. The lock
        // keeps it alive while its own handlers run, even if they drop the last other holder.
        const auto playback = entry.lock();
        if (playback && playback->completing) {
            playback->completing = false;
            playback->completed.emit();
        }
    }
    ended.clear();
}

} // namespace kestrow
