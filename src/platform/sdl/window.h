#pragma once

#include "platform/application.h"
#include "platform/device.h"
#include "platform/sdl/painter.h"

#include <optional>
#include <string>

namespace kestrow::sdl {

// The desktop as the game's device: a window that keeps the stage in proportion, and the loop that feeds the
// game its frames and its input.
class Window : public Device {
public:
    // Throws if there is no display.
    explicit Window(const Assets& assets);

    // Returns when the game quits, the window is closed, or the process is asked to end.
    void run(Application& game);

    LoadProgress loadSome() override;
    void keepAwake(bool awake) override;

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    void launchBrowser(const std::string& address) override;
    void handle(const SDL_Event& event, Application& game);
    void handle(const SDL_WindowEvent& event, Application& game);
    void releaseForSdl();
    // Where the stage lies, in the renderer's pixels.
    Rect frame() const;
    Point toStage(int windowX, int windowY) const;

    Video video;
    WindowPtr window;
    RendererPtr renderer;
    Painter painter;
};

// Shows the line in a box of the desktop's own and waits for the player to close it: a game started from the
// desktop has no terminal to say why it stops. Does nothing where there is no desktop. Returns why there is
// no box where the desktop could not show one.
std::optional<std::string> showError(const std::string& line);

// The line, written to follow "kestrow: " on stderr, as a sentence for the box, in lines short enough for it.
std::string boxSentence(const std::string& line);

} // namespace kestrow::sdl
