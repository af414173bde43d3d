// kestrow-drive: plays the game from commands on stdin. docs/ARCHITECTURE.md lists them.

#include "drive/commands.h"

#include <charconv>
#include <csignal>
#include <iostream>

namespace {

using namespace kestrow;

constexpr std::string_view Usage = "usage: kestrow-drive --save-dir DIR [--seed N]";

struct Options {
    std::filesystem::path saveFolder;
    std::uint64_t seed = 0;
};

std::optional<Options> parse(const std::vector<std::string>& words) {
    Options options;
    for (std::size_t i = 0; i + 1 < words.size(); i += 2) {
        const std::string& value = words[i + 1];
        const char* end = value.data() + value.size();
        if (words[i] == "--save-dir")
            options.saveFolder = value;
        else if (const auto [stop, error] = std::from_chars(value.data(), end, options.seed);
                 words[i] != "--seed" || stop != end || error != std::errc{})
            return std::nullopt;
    }
    if (words.size() % 2 != 0 || options.saveFolder.empty())
        return std::nullopt;
    return options;
}

volatile std::sig_atomic_t askedToEnd = 0;

// Without SA_RESTART a signal ends the wait for the next line, and the game closes in order, which writes the
// save. A terminal that closes ends it so too, as it does the window's game. An answer that nobody reads any
// more fails rather than killing the game, which then closes in order.
void endOnSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) { askedToEnd = 1; };
    for (const int number : {SIGINT, SIGTERM, SIGHUP})
        sigaction(number, &action, nullptr);
    action.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &action, nullptr);
}

} // namespace

int main(int argc, char** argv) {
    const auto options = parse({argv + 1, argv + argc});
    if (!options) {
        const bool asked = argc == 2 && std::string_view(argv[1]) == "--help";
        (asked ? std::cout : std::cerr) << Usage << '\n';
        return asked ? 0 : 2;
    }
    endOnSignals();
    const Console console(std::cerr, false);
    try {
        const Assets assets(Assets::locate());
        Driver driver(assets, options->saveFolder, options->seed, console);
        driver.stopWhen(askedToEnd);
        for (std::string line;
             !driver.quitting() && !askedToEnd && std::cout && std::getline(std::cin, line);)
            std::cout << runCommand(driver, line) << std::endl;
        return 0;
    } catch (const std::exception& error) {
        console.warn(error.what());
        return 1;
    }
}
