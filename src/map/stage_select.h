#pragma once

#include "common/screen.h"
#include "map/achievements_button.h"
#include "map/notices.h"
#include "map/territory.h"
#include "store/character_cared_select_menu.h"
#include "store/store_menu.h"

namespace kestrow {

// The world map: the hub between the main menu and the levels. The player drags it about under a fixed frame
// of controls, picks a marker, and enters its level from the info box.
class StageSelect : public Screen {
public:
    explicit StageSelect(Context& context);

    void everyFrame() override;
    void OnBackPress() override;
    // Closes what was open as the back key does, so that the map comes back with nothing open.
    void handleLeft() override;

    // Opens the markers, roads and characters that the diamonds now held have earned.
    void LevelCheck();
    // Puts the map where a game begins.
    void showStart();
    void showLegend(bool visible);
    // After a data reset: makes the map and its overlays look as in a new game.
    void forgetProgress();
    // The info box, the store or the team menu is open.
    bool overlaid() const;

private:
    void startDragging();
    void dragging();
    void stopDragging();
    // The info box goes along, to stay beside its marker.
    void moveMapBy(Point distance);

    void select(const map::Level& level, const Node& marker);
    void EnterGame();
    void CloseInfoOnMapFunc();
    void ReturntoMainMenu();
    // Takes no more presses until the shell has served what was asked of it.
    void holdStill();
    // Tells whether any was open.
    bool closeOverlays();

    Node& StageSelectMap;
    const Piece SSInfo;
    map::Territory territory;
    map::Notices notices;
    map::AchievementsButton achievements;
    StoreMenu StoreMenuBox;
    CharacterCaredSelectMenu charactercardselectmenu;
    std::optional<Point> grip; // Where the dragging finger was last seen.
};

} // namespace kestrow
