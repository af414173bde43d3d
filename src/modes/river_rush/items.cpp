/*
 * Runs the water slow, drill, bomb and sonar of one level. select checks that a use is left, then
 * shows the first-use page or calls start and takes the use away. Slow and drill begin at once and
 * are ended by frame counters in everyFrame, while bomb and sonar are only armed and wait for
 * BlockClicked. Drill and bomb just lower BlockValue, and Cover breaks the blocks in its own
 * update.
 */
#include "modes/river_rush/items.h"
#include "state/levels.h"

#include <algorithm>
#include <utility>

namespace kestrow::river {
namespace {

struct ItemSymbols {
    std::string_view page;
    std::string_view countText;
};

// Indexed by Item, so the rows must keep the order of the enum.
constexpr ItemSymbols Symbols[] = {{"SlowDownTutorial", "WaterSlowCountText"},
                                   {"DrillFingerTutorial", "DrillFingerCountText"},
                                   {"BombFingerTutorial", "BombFingerCountText"},
                                   {"SonarFingerTutorial", "SonarFingerCountText"}};

// The reach that a bomb or a sonar needs for a cell, by how many rows and columns away that is.
constexpr int ReachNeeded[3][3] = {{0, 1, 3}, {1, 2, 5}, {3, 5, 4}};

// The water slow and the drill end this many frames before their duration is up, and the sonar a little
// later.
constexpr int EarlyEnd = 9;
constexpr int SonarEarlyEnd = 4;

constexpr double AbilityMenuSwipeTime = 0.15;
constexpr double MenuInX = -170;
constexpr int MenuOutFrames = 86;

// No upgrade is on sale, but a save may hold any number.
constexpr int HighestUpgrade = 6;

} // namespace

Items::Items(Context& context, Node& screen, Cover& cover, Pace& pace, std::function<void()> togglePause)
    : context(context),
      screen(screen),
      cover(cover),
      pace(pace),
      togglePause(std::move(togglePause)),
      upgrades(context.state.ItemUpgradeArray),
      uses(context.state.ItemsArray),
      abilityselectmenu(context.assets.make("AbilitySelectMenu", "abilityselectmenu")),
      menuSlide(context.slides) {
    // Clamps this level's copy and not the save. At 6 the slow factor is 0.05, and 7 would take it
    // below zero.
    for (int& level : upgrades)
        level = std::clamp(level, 0, HighestUpgrade);
    hooks += screen.pressed.connect([this] { drillClicked = DrillSelected; });
    hooks += screen.released.connect([this] { drillClicked = false; });
}

void Items::select(Item item) {
    const auto index = static_cast<std::size_t>(item);
    GameState& state = context.state;
    if (uses[index] <= 0 || (item == Item::WaterSlow && SlowedDown))
        return;
    if (state.ItemUsedArray[index] == 0) {
        // Marked before the page goes up, so that the select made by resume gets through to start.
        // No use is spent yet.
        state.ItemUsedArray[index] = 1;
        togglePause();
        explained = item;
        firstUsePage = Piece(screen, context.assets.make(Symbols[index].page));
        pageHook = firstUsePage->pressed.connect(togglePause);
        return;
    }
    start(item);
    // This level's count always drops, the saved one only under the condition below. Before that,
    // 3 saved and 2 used leave 1 here and 3 in the save.
    --uses[index];
    // Until the fourth level is won, the items are on the house.
    if (diamondsOn(state, {Family::RiverRush, 4}) >= 1)
        --state.ItemsArray[index];
    context.savedata1.flush();
    abilityselectmenu[Symbols[index].countText].setText(std::to_string(uses[index]));
    // Closes the menu on the second frame from now, as the count goes from 84 to 85 and 86.
    AbilitySelectMenuLimiter = MenuOutFrames - 2;
}

void Items::resume() {
    firstUsePage.reset();
    // Emptied before select runs, so that a later pause does not use the item again.
    if (const auto item = std::exchange(explained, std::nullopt))
        select(*item);
}

void Items::start(Item item) {
    switch (item) {
    case Item::WaterSlow:
        context.console.debug("Water Slow Down");
        pace.slow(0.5 - 0.075 * upgrade(item));
        WaterSlowDownLimiter = 0;
        SlowedDown = true;
        break;
    case Item::Drill:
        DrillSelected = true;
        DrillLimiter = 0;
        break;
    case Item::Bomb: BombSelected = true; break;
    case Item::Sonar: SonarSelected = true; break;
    }
}

void Items::AbilityTabSelect() {
    slideMenu(!AbilityTabOut);
}

void Items::slideMenu(bool out) {
    AbilityTabOut = out;
    // Going out starts the count to the menu's own closing, and Idle stops it.
    AbilitySelectMenuLimiter = out ? 0 : Idle;
    menuSlide.to(*abilityselectmenu, &Node::x, out ? 0 : MenuInX, AbilityMenuSwipeTime / (out ? 1 : 2),
                 Ease::Linear);
}

void Items::everyFrame() {
    // True only on the frame when the count meets its end. The count then runs on to Idle, which
    // holdsPan relies on: with no upgrade the drill ends at 141, but the pan is held through 150.
    const auto reaches = [](int& frames, int end) { return frames < Idle && ++frames == end; };
    DrillSFXCounter = std::min(DrillSFXCounter + 1, 50);
    if (reaches(DrillLimiter, duration(Item::Drill) - EarlyEnd)) {
        context.console.debug("Drill Done");
        DrillSelected = drillClicked = false;
    }
    if (reaches(WaterSlowDownLimiter, duration(Item::WaterSlow) - EarlyEnd)) {
        context.console.debug("Original Water Speed");
        pace.endSlow();
        SlowedDown = false;
    }
    if (reaches(SonarLimiter, duration(Item::Sonar) - SonarEarlyEnd))
        SonarCompleteFunc();
    if (reaches(AbilitySelectMenuLimiter, MenuOutFrames))
        slideMenu(false);
    if (drillClicked) {
        ++Limiter;
        DrillFinger();
        drillpoint = context.stage.pointer();
    }
}

void Items::DrillFinger() {
    if (DrillSFXCounter > 30) {
        context.audio.play("DrillSFX");
        DrillSFXCounter = 0;
    }
    Block* block = cover.under(drillpoint);
    // Limiter grows by one in each pressed frame and a bite zeroes it, so the drill bites at most
    // every second frame. A tough block uses up its turn but takes no damage.
    if (!block || Limiter <= 1 || !cover.liesOpen(block->cell()))
        return;
    Limiter = 0;
    if (block->TypeNumber != 1)
        return;
    block->BlockValue -= 10 + upgrade(Item::Drill);
    if (DrillSFXCounter > 10)
        context.audio.play("SmashSFX");
}

bool Items::BlockClicked(Block& block) {
    // Bomb and sonar may both be armed, and one press then sets off both.
    if (std::exchange(SonarSelected, false)) {
        forEachInReach(Item::Sonar, block.cell(), [](Block& each) { each.node().alpha = 0.5; });
        SonarLimiter = 0;
    }
    if (std::exchange(BombSelected, false)) {
        forEachInReach(Item::Bomb, block.cell(), [this](Block& each) {
            if (each.TypeNumber == 1)
                each.BlockValue -= 15 + 10 * upgrade(Item::Bomb);
        });
    }
    return !DrillSelected;
}

// With no upgrade the limit is 1, which takes the centre and its four sides. Upgrade 1 adds the
// diagonals, making 9 cells, and upgrade 4 takes in all 25. Cells off the grid or already broken
// are passed over.
void Items::forEachInReach(Item item, Cell centre, const std::function<void(Block&)>& act) {
    for (int row = -2; row <= 2; ++row)
        for (int column = -2; column <= 2; ++column)
            if (Block* block = cover.at(centre + Cell{column, row});
                block && ReachNeeded[std::abs(row)][std::abs(column)] <= upgrade(item) + 1)
                act(*block);
}

void Items::SonarCompleteFunc() {
    for (Block& block : cover.blocks())
        block.node().alpha = 1;
}

} // namespace kestrow::river
