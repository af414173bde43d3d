#pragma once

#include "support/test_game.h"

namespace kestrow {

// The services and records of a run with no shell around them, for trying one piece by itself.
class BareContext {
    struct NoDevice : Device {
        LoadProgress loadSome() override { return {}; }
        void keepAwake(bool) override {}
        void launchBrowser(const std::string&) override {}
    };

    NoDevice device;
    TempFolder folder;
    std::ostringstream log;

public:
    // Sound goes to these speakers, if any, as the window's does.
    explicit BareContext(AudioOutput* speakers = nullptr)
        : context(Host{.assets = testAssets(),
                       .device = device,
                       .console = Console(log, false),
                       .saveFolder = folder.path(),
                       .speakers = speakers}) {}

    Context context;
};

} // namespace kestrow
