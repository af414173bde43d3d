/*
 * Opens the default sound device and has SDL fetch samples from the mixer through a callback.
 * Without a device the handle stays 0.
 */
#include "platform/sdl/speakers.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

namespace kestrow::sdl {
namespace {

// ALSA writes a screenful to stderr when it finds no card, and having none is no fault of ours.
class MutedStderr {
public:
    // The descriptor itself is swapped, because a C library writes past C++'s streams. This
    // silences the whole process until the destructor runs.
    MutedStderr() : saved(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;
    ~MutedStderr() {
        dup2(saved, STDERR_FILENO);
        close(saved);
    }

private:
    int saved;
};

} // namespace

Speakers::Speakers() {
    const MutedStderr muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;
    SDL_AudioSpec format{};
    format.freq = SampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = 2;
    format.samples = 1024;
    format.userdata = &mixer;
    format.callback = [](void* source, Uint8* stream, int bytes) {
        static_cast<Mixer*>(source)->mix(
            {reinterpret_cast<StereoSample*>(stream), bytes / sizeof(StereoSample)});
    };
    device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    // SDL opens devices paused.
    SDL_PauseAudioDevice(device, 0);
}

Speakers::~Speakers() {
    // The callback runs on SDL's own thread and uses the mixer, so the device must be closed
    // before the members are destroyed.
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace kestrow::sdl
