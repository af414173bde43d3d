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
    Context context{Host{testAssets(), device, Console(log, false), folder.path()}};
};

} // namespace kestrow
