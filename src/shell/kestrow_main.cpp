/*
 * Takes the game from launch to its menu: the preloader's signal starts the preroll, whose signal
 * builds the shell. Until then shell is null, so back() does nothing and enterCatchMe() throws.
 * setActive() only records the state in that time, and showMenu() passes it on if the game is
 * inactive.
 */
#include "shell/kestrow_main.h"

#include "shell/shell.h"

namespace kestrow {
namespace {

constexpr double LoadingBarWidth = 715;

} // namespace

KestrowMain::KestrowMain(const Host& host)
    : shared(host), root(shared.stage.root(), shared.assets.make("KestrowMain")), sponsors(shared) {
    preloader.emplace(shared, LoadingBarWidth);
    hooks += preloader->preloaderFinished.connect([this] {
        preloader.reset();
        sponsors.preroll();
    });
    hooks += sponsors.prerollComplete.connect([this] { showMenu(); });
    shared.console.debug("Do Sumthin");
}

KestrowMain::~KestrowMain() {
    shared.savedata1.flush();
    shared.device.keepAwake(false);
}

void KestrowMain::showMenu() {
    // Loaded before the Shell is made, so that whatever it reads of the save is already there.
    shared.savedata1.load();
    shell = std::make_unique<Shell>(shared, *root);
    shared.device.keepAwake(true);
    if (!isActive)
        shell->handleDeactivate();
}

void KestrowMain::back() {
    if (shell && !shared.service->closeAchievements())
        shell->OnKeyPress();
}

void KestrowMain::setActive(bool active) {
    // A repeated state is dropped, so the shell is not told twice.
    if (active == isActive)
        return;
    isActive = active;
    if (shell && active)
        shell->handleActivate();
    else if (shell)
        shell->handleDeactivate();
}

void KestrowMain::enterCatchMe(int stage) {
    if (!shell || !shell->enterCatchMe(stage))
        throw std::runtime_error("Catch Me is entered from the map");
}

} // namespace kestrow
