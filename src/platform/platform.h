#pragma once

#include "platform/assets.h"
#include "platform/audio/audio.h"
#include "platform/console.h"
#include "platform/device.h"
#include "platform/display/stage.h"
#include "platform/net/reachability.h"
#include "platform/random.h"
#include "platform/service/game_service.h"
#include "platform/time/clock.h"
#include "platform/time/tween.h"

#include <filesystem>

namespace kestrow {

// The addresses that a build may be given. An empty one is never visited.
struct WebAddresses {
    std::string probe;
    std::string crowdfunding;
    std::string survey;
};

// What differs between the hosts that run the game: the window, the driver, the benchmark.
struct Host {
    const Assets& assets;
    Device& device;
    Console console;
    std::filesystem::path saveFolder;
    std::uint64_t seed = 0;
    AudioOutput* speakers = nullptr; // Without them the game runs silent.
    WebAddresses addresses = {};
};

// The services that the game is built on, and the order in which they move in a frame.
class Platform {
public:
    explicit Platform(const Host& host);

    // One sixtieth of a second: timers, tweens, sound, timelines, and last the per-frame callbacks.
    void step();

    const Assets& assets;
    Device& device;
    const Console console;
    const WebAddresses addresses;

    Clock clock;
    Random random;
    TweenGroup valueTweens; // Held by a pause and by deactivation; River Rush scales their time.
    TweenGroup slides;      // Run on real time, whatever happens.
    Stage stage;
    Audio audio;
    const std::unique_ptr<GameService> service;
    const std::unique_ptr<Reachability> monitor;
};

} // namespace kestrow
