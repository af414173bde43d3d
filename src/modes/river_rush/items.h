#pragma once

#include "modes/river_rush/cover.h"
#include "modes/river_rush/pace.h"
#include "state/context.h"

namespace kestrow::river {

// In the order of the state's item tables.
enum class Item { WaterSlow, Drill, Bomb, Sonar };

// The four items of one level. No control leads to them yet: whoever adds one calls select(), and attaches
// the menu. Their times count frames, whatever the time scale.
class Items {
public:
    Items(Context& context, Node& screen, Cover& cover, Pace& pace, std::function<void()> togglePause);

    // Uses the item. The first time ever, it pauses and shows the item's page instead.
    void select(Item item);
    // The pause has ended: the item whose page was up is used.
    void resume();
    void AbilityTabSelect();

    void everyFrame();
    // Lets an armed bomb or sonar act on the block. Tells whether the press goes on as a plain tap.
    bool BlockClicked(Block& block);
    bool holdsPan() const { return DrillLimiter <= duration(Item::Drill); }

    Node& menu() const { return *abilityselectmenu; }

private:
    static constexpr int Idle = 999;

    int upgrade(Item item) const { return upgrades[static_cast<std::size_t>(item)]; }
    int duration(Item item) const { return 150 + 50 * upgrade(item); }
    void start(Item item);
    void forEachInReach(Item item, Cell centre, const std::function<void(Block&)>& act);
    void DrillFinger();
    void SonarCompleteFunc();
    void slideMenu(bool out);

    Context& context;
    Node& screen;
    Cover& cover;
    Pace& pace;
    std::function<void()> togglePause;
    std::array<int, 4> upgrades;
    std::array<int, 4> uses;

    Piece abilityselectmenu;
    Piece firstUsePage;
    std::optional<Item> explained;
    Tweener menuSlide;
    Connections hooks;
    Connection pageHook;

    bool SlowedDown = false;
    bool DrillSelected = false;
    bool drillClicked = false;
    bool BombSelected = false;
    bool SonarSelected = false;
    bool AbilityTabOut = false;
    int WaterSlowDownLimiter = Idle;
    int DrillLimiter = Idle;
    int SonarLimiter = Idle;
    int AbilitySelectMenuLimiter = Idle;
    int Limiter = 0; // Frames since the drill last bit.
    int DrillSFXCounter = 0;
    Point drillpoint;
};

} // namespace kestrow::river
