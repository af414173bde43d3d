#pragma once

#include "shell/kestrow_main.h"

#include <csignal>

namespace kestrow {

namespace sdl {
class Canvas;
}

// The game with no window, sound device or network, and with time that moves only when told. It is what
// kestrow-drive, the tests and the benchmark play through.
class Driver {
public:
    Driver(const Assets& assets, const std::filesystem::path& saveFolder, std::uint64_t seed,
           Console console);
    ~Driver();

    // Stops early if the game quits or the flag is raised, and tells how many it ran.
    int frames(int count);
    // A signal's handler raises it.
    void stopWhen(const volatile std::sig_atomic_t& flag) { stop = &flag; }
    void press(Point point) { game.stage().press(point); }
    void move(Point point) { game.stage().move(point); }
    void release(Point point) { game.stage().release(point); }
    // Press, a frame, release, a frame. Whatever lies on top gets the touch.
    void tapAt(Point point);
    // Throws if the node's centre lies off the stage, where no touch begins.
    void tap(std::string_view path);
    void back() { game.back(); }
    // A window that loses focus never hears the button come up, so the touch is lifted, as the window does.
    void setActive(bool active) {
        if (!active)
            game.stage().lift();
        game.setActive(active);
    }
    void enterCatchMe(int stage);

    // A path is words joined by dots. Each is the name or the symbol of a showing node at any depth under the
    // one before; of several, the topmost counts.
    const Node* find(std::string_view path) const;
    // Throws if there is none.
    const Node& node(std::string_view path) const;

    // Those started since last asked.
    std::vector<std::string> sounds();
    bool quitting() const { return device.quitting(); }

    sdl::Canvas& canvas();
    void shot(const std::filesystem::path& file);

    // To look at. Playing is done with the finger.
    const Context& context() const { return shared; }

private:
    class Headless : public Device {
    public:
        // Pictures are loaded when a shot needs them, so there is nothing to wait for.
        LoadProgress loadSome() override { return {1, 1}; }
        void keepAwake(bool) override {}

    private:
        void launchBrowser(const std::string&) override {}
    };

    Headless device;
    KestrowMain game;
    Context& shared;
    std::unique_ptr<sdl::Canvas> lazyCanvas;
    std::vector<std::string> started;
    Connection soundHook;
    const volatile std::sig_atomic_t* stop = nullptr;
};

} // namespace kestrow
