#pragma once

#include <cstdint>
#include <string>

namespace kestrow {

struct LoadProgress {
    std::uintmax_t bytesLoaded = 0;
    std::uintmax_t bytesTotal = 0;
};

// What the game asks of the machine that it runs on.
class Device {
public:
    virtual ~Device() = default;

    // Loads a frame's worth of the game's content and tells how far that has come.
    virtual LoadProgress loadSome() = 0;
    virtual void keepAwake(bool awake) = 0;

    // Shows an http or https page in the browser. Any other address is ignored.
    void openWebPage(const std::string& address) {
        if (address.starts_with("http://") || address.starts_with("https://"))
            launchBrowser(address);
    }

    // Asks the host to close the game once the present event has been served.
    void quit() { quitAsked = true; }
    bool quitting() const { return quitAsked; }

private:
    virtual void launchBrowser(const std::string& address) = 0;

    bool quitAsked = false;
};

} // namespace kestrow
