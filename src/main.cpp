/*
 * Starts the game from the command line. The options are read first; play then sets up the assets,
 * the save folder, the window and the speakers, hands them to the game and stays in the window's
 * loop until it returns. A std::exception thrown on the way ends in the one handler in main. The
 * exit status is 0 after a normal run or the help text, 1 after a failure and 2 for an unknown
 * option.
 */
#include "platform/sdl/speakers.h"
#include "platform/sdl/window.h"
#include "shell/kestrow_main.h"

#include <cstdlib>
#include <iostream>

namespace {

using namespace kestrow;

constexpr std::string_view Help = R"(Usage: kestrow [--debug] [--help]

A western game of tactical battles and puzzles. Play it with the mouse or by touch;
Escape is the back key. The save is in $XDG_DATA_HOME/kestrow (~/.local/share/kestrow).

  --debug  write the debug console's lines to stderr
  --help   show this text
)";

// A relative XDG_DATA_HOME is not to be used, and is passed over as an empty one is.
std::filesystem::path saveFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data == '/')
        return std::filesystem::path(data) / "kestrow";
    const char* home = std::getenv("HOME");
    if (home && *home)
        return std::filesystem::path(home) / ".local/share/kestrow";
    // With no usable value in either variable the message is short; otherwise it tells what is
    // wrong with each. XDG_DATA_HOME=saves with an empty HOME gives "XDG_DATA_HOME is not an
    // absolute path (saves), and HOME is empty".
    if ((!data || !*data) && !home)
        throw std::runtime_error("nowhere to save: neither XDG_DATA_HOME nor HOME is set");
    throw std::runtime_error(std::string("nowhere to save: ") +
                             (data && *data
                                  ? "XDG_DATA_HOME is not an absolute path (" + std::string(data) + ")"
                                  : std::string("XDG_DATA_HOME is not set")) +
                             (home ? ", and HOME is empty" : ", and HOME is not set"));
}

void play(bool debugging) {
    const Assets assets(Assets::locate());
    // Found before the window is made, so having nowhere to save fails without opening one.
    const std::filesystem::path folder = saveFolder();
    sdl::Window window(assets);
    sdl::Speakers speakers;
    // Declared last, so it is destroyed first, while the speakers, window and assets it was given
    // still exist.
    KestrowMain game({.assets = assets,
                      .device = window,
                      .console = {std::cerr, debugging},
                      .saveFolder = folder,
                      .seed = std::random_device{}(),
                      .speakers = speakers.output(),
                      .addresses = {KESTROW_PROBE_URL, KESTROW_CROWDFUNDING_URL, KESTROW_SURVEY_URL}});
    window.run(game);
}

} // namespace

int main(int argc, char** argv) {
    const Console console(std::cerr, false);
    bool debugging = false;
    // Options count from left to right: --help ends the run even after --debug, but an unknown
    // option before it wins.
    for (const std::string& option : std::vector<std::string>(argv + 1, argv + argc)) {
        if (option == "--help") {
            std::cout << Help;
            return 0;
        }
        if (option != "--debug") {
            console.warn("unknown option " + option + " (try --help)");
            return 2;
        }
        debugging = true;
    }
    try {
        play(debugging);
        return 0;
    } catch (const std::exception& error) {
        // The line follows the box, so that it can tell of a box that the desktop could not show.
        std::string line = error.what();
        if (const std::optional<std::string> noBox = sdl::showError(line))
            line += " (and no box could show this on the desktop: " + *noBox + ")";
        console.warn(line);
        return 1;
    }
}
