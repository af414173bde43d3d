#pragma once

#include "drive/driver.h"

#include <sstream>

namespace kestrow {

inline constexpr Point Middle = StageArea.centre();

// The built assets, opened once for all the tests of a process.
const Assets& testAssets();

// A folder that is removed with all that is in it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};

// Writes a whole save, as an earlier run would have left it.
void writeSave(const std::filesystem::path& folder, const GameState& state);

// A state in which the map has no notice left to show, to build a test's save on.
GameState seasonedState();

// The real game on a save of its own, launched and standing at the main menu with the sign-in notice
// answered. `game->tap("Options")` reaches the driver.
class TestGame {
public:
    explicit TestGame(const std::optional<GameState>& save = std::nullopt, std::uint64_t seed = 1);

    Driver* operator->() { return &*driver; }
    Driver& operator*() { return *driver; }

    bool showing(std::string_view path) const { return driver->find(path) != nullptr; }
    const std::string& text(std::string_view path) const { return driver->node(path).text(); }
    const GameState& state() const { return driver->context().state; }
    // What is on disk now, which is all that a kill would leave. Like a restart, it throws if a number or a
    // flag has changed without being written, except the prompt step that the shell moves.
    GameState stored() const;
    // The lines that the game has written to stderr.
    std::string warnings() const { return log.str(); }
    const std::filesystem::path& saveFolder() const { return folder.path(); }

    void seconds(double time);
    // Runs frames until the condition holds. Throws if that takes longer than the limit.
    void waitUntil(const std::function<bool()>& condition, double limitSeconds = 60);
    void waitFor(std::string_view path, double limitSeconds = 60);
    // Lets a change of screen that has been asked for run to its end.
    void waitForCurtain();
    void drag(Point from, Point to);

    // From the main menu.
    void openMap();
    // Closes the game in order and launches it again on the same save.
    void restart();

private:
    void launch();
    void expectEverythingWritten() const;

    TempFolder folder;
    std::uint64_t seed;
    std::ostringstream log;
    std::optional<Driver> driver;
};

} // namespace kestrow
