#include "platform/sdl/window.h"

#include "platform/time/clock.h"

#include <SDL_image.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <string_view>
#include <thread>
#include <utility>

namespace kestrow::sdl {
namespace {

using Time = std::chrono::steady_clock;

constexpr auto FrameTime = std::chrono::nanoseconds(std::chrono::seconds(1)) / FramesPerSecond;
constexpr auto LoadingTimePerFrame = std::chrono::milliseconds(12);
// A machine that draws slowly may run this many steps for one picture. Any more time that it owes is dropped.
constexpr int MostStepsPerPaint = 4;
constexpr double ShareOfDisplay = 0.9;
// In the X server's fixed fonts, of 7 or 9 pixels a letter, a box of such lines fits a screen held upright.
constexpr std::size_t BoxLineLength = 48;

SDL_Window* openWindow() {
    SDL_Rect display{0, 0, StageWidth, StageHeight};
    SDL_GetDisplayUsableBounds(0, &display);
    double scale = ShareOfDisplay * std::min(1.0 * display.w / StageWidth, 1.0 * display.h / StageHeight);
    // A whole or half multiple is sharpest.
    if (scale > 1)
        scale = std::floor(scale * 2) / 2;
    return checked(SDL_CreateWindow("Kestrow", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    static_cast<int>(StageWidth * scale),
                                    static_cast<int>(StageHeight * scale),
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                   "cannot open a window");
}

// Xlib ends the process on any error of the display, such as a window that another client has destroyed or a
// connection that has broken, and its handlers are told nothing of whose they are: the game is kept here
// while it runs, so that its progress is written before Xlib's own handler ends it.
struct LastWords {
    Application* game = nullptr;
    XErrorHandler error = nullptr;
    XIOErrorHandler ioError = nullptr;

    static LastWords& only() {
        static LastWords words;
        return words;
    }

    // Xlib's own handler says what ended the game, from errno.
    void keepProgress() const {
        const int error = errno;
        try {
            if (game)
                game->keepProgress();
        } catch (const std::exception&) {
        }
        errno = error;
    }
};

// Xlib hands back handlers of its own, which end the process; where it gave none, the game ends as they do.
int onXError(Display* display, XErrorEvent* error) {
    const LastWords& words = LastWords::only();
    words.keepProgress();
    if (!words.error)
        std::exit(EXIT_FAILURE);
    return words.error(display, error);
}

int onXIOError(Display* display) {
    const LastWords& words = LastWords::only();
    words.keepProgress();
    if (!words.ioError)
        std::exit(EXIT_FAILURE);
    return words.ioError(display);
}

class KeptBeforeXEnds {
public:
    explicit KeptBeforeXEnds(Application& game) {
        LastWords& words = LastWords::only();
        words.game = &game;
        words.error = XSetErrorHandler(onXError);
        words.ioError = XSetIOErrorHandler(onXIOError);
    }
    KeptBeforeXEnds(const KeptBeforeXEnds&) = delete;
    KeptBeforeXEnds& operator=(const KeptBeforeXEnds&) = delete;
    ~KeptBeforeXEnds() {
        LastWords& words = LastWords::only();
        XSetErrorHandler(words.error);
        XSetIOErrorHandler(words.ioError);
        words = {};
    }
};

} // namespace

Window::Video::Video() {
    // Left to itself SDL would fall back to a driver that shows nothing.
    const bool hasDisplay = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                            SDL_HINT_DEFAULT);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(hasDisplay ? std::string("cannot open the display: ") + SDL_GetError()
                                            : "no display to open a window on");
    // A terminal that closes ends the game as SIGTERM does, which SDL turns into a quit.
    struct sigaction hangUp {};
    hangUp.sa_handler = [](int) { std::raise(SIGTERM); };
    sigaction(SIGHUP, &hangUp, nullptr);
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const Assets& assets)
    : window(openWindow()),
      renderer(checked(
          SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC),
          "cannot draw in the window")),
      painter(renderer.get(), assets) {
    SDL_SetWindowMinimumSize(window.get(), StageWidth / 4, StageHeight / 4);
    const SurfacePtr icon(IMG_Load(assets.sheets()[assets.picture("shell/icon").sheet].file.c_str()));
    SDL_SetWindowIcon(window.get(), icon.get());
    painter.pictures().setStageDensity(frame().width / StageWidth);
}

void Window::run(Application& game) {
    const KeptBeforeXEnds kept(game);
    auto nextStep = Time::now();
    while (!quitting()) {
        for (SDL_Event event; !quitting() && SDL_PollEvent(&event);)
            handle(event, game);

        const auto now = Time::now();
        for (int steps = 0; steps < MostStepsPerPaint && nextStep <= now && !quitting(); ++steps) {
            game.step();
            nextStep += FrameTime;
        }
        nextStep = std::max(nextStep, now);

        if (!(SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN))) {
            painter.paint(game.stage(), frame());
            SDL_RenderPresent(renderer.get());
            // A window that has grown needs its pictures again, larger, before the next screen asks for them.
            painter.pictures().loadNext();
        }
        std::this_thread::sleep_until(nextStep);
    }
}

// SDL reports the first finger on a touch screen as the mouse, and SIGINT and SIGTERM as SDL_QUIT.
void Window::handle(const SDL_Event& event, Application& game) {
    switch (event.type) {
    case SDL_QUIT: quit(); break;
    case SDL_MOUSEMOTION: game.stage().move(toStage(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            game.stage().press(toStage(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            game.stage().release(toStage(event.button.x, event.button.y));
        break;
    case SDL_KEYDOWN:
        if (!event.key.repeat &&
            (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
            game.back();
        break;
    case SDL_WINDOWEVENT: handle(event.window, game); break;
    case SDL_RENDER_DEVICE_RESET: painter.forget(); break;
    default: break;
    }
}

// A window that is hidden or loses focus with the button down never hears it come up, and a touch that went
// on would drag the map after a pointer with no button held. The pointer leaves and comes back with the
// button down only while it holds a drag.
void Window::handle(const SDL_WindowEvent& event, Application& game) {
    bool lifted = false;
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        lifted = game.stage().lift();
        game.setActive(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: game.setActive(true); break;
    case SDL_WINDOWEVENT_ENTER:
    case SDL_WINDOWEVENT_LEAVE:
        if (!(SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK))
            lifted = game.stage().lift();
        break;
    default: break;
    }
    if (lifted)
        releaseForSdl();
}

// SDL missed that button-up too, and would take the press of the next click for none, passing on only its
// release. A button-up sent to the window itself tells it; when the true one comes after all, SDL finds the
// button up already and passes on nothing.
void Window::releaseForSdl() {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window.get(), &system) || system.subsystem != SDL_SYSWM_X11)
        return;
    XEvent up{};
    XButtonEvent& button = up.xbutton;
    button.type = ButtonRelease;
    button.display = system.info.x11.display;
    button.window = system.info.x11.window;
    button.root = DefaultRootWindow(system.info.x11.display);
    button.button = Button1;
    button.state = Button1Mask;
    button.same_screen = True;
    XSendEvent(system.info.x11.display, system.info.x11.window, False, ButtonReleaseMask, &up);
    XFlush(system.info.x11.display);
}

Rect Window::frame() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    const double scale = std::min(1.0 * width / StageWidth, 1.0 * height / StageHeight);
    return {std::round((width - StageWidth * scale) / 2), std::round((height - StageHeight * scale) / 2),
            StageWidth * scale, StageHeight * scale};
}

Point Window::toStage(int windowX, int windowY) const {
    int windowWidth = 1;
    int pixelWidth = 1;
    SDL_GetWindowSize(window.get(), &windowWidth, nullptr);
    SDL_GetRendererOutputSize(renderer.get(), &pixelWidth, nullptr);
    const Rect stage = frame();
    const Point pixel = Point{1.0 * windowX, 1.0 * windowY} * (1.0 * pixelWidth / windowWidth);
    return (pixel - Point{stage.x, stage.y}) * (StageWidth / stage.width);
}

LoadProgress Window::loadSome() {
    const auto deadline = Time::now() + LoadingTimePerFrame;
    LoadProgress progress = painter.pictures().loadNext();
    while (progress.bytesLoaded < progress.bytesTotal && Time::now() < deadline)
        progress = painter.pictures().loadNext();
    return progress;
}

void Window::keepAwake(bool awake) {
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void Window::launchBrowser(const std::string& address) {
    SDL_OpenURL(address.c_str());
}

namespace {

// Breaks the text at spaces into lines of at most `width` bytes. A word longer than a line, such as a path,
// is broken after a slash in the second half of the line where there is one, or else where the line ends.
std::string wrapped(std::string_view text, std::size_t width) {
    std::string lines;
    std::size_t column = 0;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        std::string_view word = text.substr(start, end - start);
        start = end + 1;
        if (column > 0 && column + 1 + word.size() > width) {
            lines += '\n';
            column = 0;
        } else if (column > 0) {
            lines += ' ';
            ++column;
        }
        while (column + word.size() > width) {
            const std::size_t slash = word.rfind('/', width - 1);
            std::size_t cut = slash != std::string_view::npos && slash + 1 > width / 2 ? slash + 1 : width;
            while (cut > 1 && (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80) // inside a UTF-8 letter
                --cut;
            lines.append(word.substr(0, cut)) += '\n';
            word.remove_prefix(cut);
        }
        lines += word;
        column += word.size();
    }
    return lines;
}

} // namespace

std::string boxSentence(const std::string& line) {
    std::string sentence = line;
    if (!sentence.empty() && sentence.front() >= 'a' && sentence.front() <= 'z')
        sentence.front() = static_cast<char>(sentence.front() - 'a' + 'A');
    if (!sentence.empty() && sentence.back() != '.')
        sentence += '.';
    // The box does not wrap, and grows as wide as its longest line.
    return wrapped(sentence, BoxLineLength);
}

std::optional<std::string> showError(const std::string& line) {
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
        return std::nullopt;
    SDL_ClearError();
    const int shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Kestrow cannot go on",
                                               boxSentence(line).c_str(), nullptr);
    if (shown == 0)
        return std::nullopt;
    const std::string reason = SDL_GetError();
    return reason.empty() ? "SDL gives no reason" : reason;
}

} // namespace kestrow::sdl
