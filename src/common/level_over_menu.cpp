/*
 * Shows the results of a level and reveals them step by step on a repeating timer. show() fills in
 * the texts, parks the rank to the side and starts the timer. PlaceDiamond() then uncovers one
 * diamond a tick, until the tick after the last brings in the rank and the buttons and stops the
 * timer.
 */
#include "common/level_over_menu.h"

#include "platform/display/timeline.h"

namespace kestrow {
namespace {

constexpr double RankParkedX = 900;
constexpr double RankShownX = 91;

} // namespace

LevelOverMenu::LevelOverMenu(Platform& platform, std::function<void()> tryAgain,
                             std::function<void()> returnToMap)
    : platform(platform),
      tips(platform.assets),
      tryAgain(std::move(tryAgain)),
      returnToMap(std::move(returnToMap)),
      diamondTimer(platform.clock, 500, [this] { PlaceDiamond(); }) {}

void LevelOverMenu::show(Node& screen, const LevelResults& results) {
    // Stops an earlier reveal and drops its hooks before the menu they work on is replaced.
    hide();
    menu = Piece(screen, platform.assets.make("LevelOverMenu", "levelovermenu"));
    for (std::size_t i = 0; i < results.lines.size(); ++i) {
        const std::string line = "Line" + std::to_string(i + 1);
        menu[line + "Title"].setText(results.lines[i].title);
        menu[line + "Count"].setText(results.lines[i].count);
    }
    if (results.tips)
        menu["LineTip"].setText(tips.pick(*results.tips, platform.random));
    menu["RankingText"].setText(rankText(results.rank));
    menu["RankingText"].x = RankParkedX;

    hooks += menu["TryAgain"].pressed.connect(tryAgain);
    hooks += menu["Return"].released.connect(returnToMap);
    showButtons(!results.buttonsWait);

    diamondsEarned = results.diamonds;
    PlaceDiamondCounter = 0;
    diamondTimer.start();
}

void LevelOverMenu::dismiss() {
    hooks.clear();
    // Detached but not reset, because the timer may still be running and PlaceDiamond() goes on
    // using the menu's nodes.
    if (menu)
        menu->detach();
}

void LevelOverMenu::hide() {
    diamondTimer.stop();
    hooks.clear();
    menu.reset();
}

void LevelOverMenu::PlaceDiamond() {
    // With 2 diamonds, ticks 1 and 2 fill slots and tick 3 shows the rank. With none, the first
    // tick shows it.
    if (++PlaceDiamondCounter <= diamondsEarned) {
        Node& slot = menu["Diamond" + std::to_string(PlaceDiamondCounter)];
        slot["Empty"].visible = false;
        slot.timeline().play();
        platform.audio.play("DiamondPlacedSFX");
        return;
    }
    diamondTimer.stop();
    menu["RankingText"].x = RankShownX;
    platform.audio.play("RankTextSFX");
    showButtons(true);
}

void LevelOverMenu::showButtons(bool visible) {
    menu["TryAgain"].visible = visible;
    menu["Return"].visible = visible;
}

} // namespace kestrow
