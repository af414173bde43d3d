/*
 * Runs the real game for a test, on a save in a temporary folder of its own. The constructor
 * writes the wanted save before launch() opens the folder, and the waiting methods then step the
 * driver frame by frame until the screen shows what is asked for. stored() and restart() first
 * make sure that no change is still unwritten.
 */
#include "support/test_game.h"

#include <cmath>
#include <cstdlib>
#include <iostream>

namespace kestrow {
namespace fs = std::filesystem;

const Assets& testAssets() {
    static const Assets assets(KESTROW_ASSETS);
    return assets;
}

TempFolder::TempFolder() {
    // mkdtemp replaces the X's in place, so `name` holds the real path afterwards.
    std::string name = fs::temp_directory_path() / "kestrow-test-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make " + name);
    folder = name;
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

void writeSave(const fs::path& folder, const GameState& state) {
    const Console console(std::cerr, false);
    GameState copy = state;
    // The store is a temporary that only turns the state into rows. It is gone before SaveFile
    // opens the same folder.
    const SaveFile::Rows rows = SaveStore(copy, folder, console).snapshot();
    SaveFile(folder, console).write(rows, true);
}

GameState seasonedState() {
    return {.MenuPromptCount = PromptStep::CrowdfundingSeen,
            .AwardBadgeNotificationUsed = true,
            .UpgradePurchaseNotificationUsed = true};
}

TestGame::TestGame(const std::optional<GameState>& save, std::uint64_t seed) : seed(seed) {
    if (save)
        writeSave(folder.path(), *save);
    launch();
}

void TestGame::launch() {
    // The log outlives the driver, so warnings from before a restart are kept. The seed is the
    // same at each launch.
    driver.emplace(testAssets(), folder.path(), seed, Console(log, false));
    waitFor("GPGNotice");
    driver->tap("GPGNotice.No");
}

void TestGame::expectEverythingWritten() const {
    std::string lost;
    for (const std::string_view key : driver->context().savedata1.unwritten())
        if (key != "menupromptcount")
            lost.append(" ").append(key);
    if (!lost.empty())
        throw std::logic_error("changed, but never written to the save:" + lost);
}

void TestGame::restart() {
    expectEverythingWritten();
    // The old game must be gone before the next one opens the save, since a running game holds the
    // lock on it.
    driver.reset();
    launch();
}

// Read from a copy, since the running game holds the lock on the save itself.
GameState TestGame::stored() const {
    expectEverythingWritten();
    const TempFolder copy;
    fs::copy(folder.path(), copy.path());
    GameState state;
    SaveStore(state, copy.path(), Console(std::cerr, false)).load();
    return state;
}

void TestGame::seconds(double time) {
    driver->frames(static_cast<int>(std::lround(time * FramesPerSecond)));
}

void TestGame::waitUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is tested before any frame is run, so one that already holds costs no time.
    for (int frame = 0; !condition(); ++frame) {
        if (frame >= limitSeconds * FramesPerSecond)
            throw std::runtime_error("waited in vain");
        driver->frames(1);
    }
}

void TestGame::waitFor(std::string_view path, double limitSeconds) {
    // Running out of time only ends this loop. The lookup after it then meets a path that is not
    // showing.
    for (int frame = 0; !showing(path) && frame < limitSeconds * FramesPerSecond; ++frame)
        driver->frames(1);
    driver->node(path);
}

void TestGame::waitForCurtain() {
    // The curtain may not be up yet in the frame that asked for it. Without this frame the wait
    // could end before the change has begun.
    driver->frames(1);
    waitUntil([this] { return !showing("TransitionIMG"); }, 5);
}

void TestGame::drag(Point from, Point to) {
    driver->press(from);
    driver->frames(1);
    driver->move(to);
    driver->frames(1);
    driver->release(to);
    driver->frames(1);
}

void TestGame::openMap() {
    driver->tap("MainMenu.StartGame");
    waitForCurtain();
}

} // namespace kestrow
