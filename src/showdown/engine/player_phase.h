#pragma once

#include "showdown/engine/action_menus.h"
#include "showdown/engine/enemy_info_menu.h"
#include "showdown/rules/battle.h"

namespace kestrow::showdown {

// Turns the player's touches into actions: a unit is selected, an action is chosen from its menus, and a
// press on a tile or an enemy carries it out. Cancel goes a step back.
class PlayerPhase {
public:
    PlayerPhase(Context& context, Battle& battle, Node& menuLayer);

    void pressUnit(Unit& unit);
    void pressTile(Cell cell);
    // Drops the selection and closes every menu and panel.
    void standDown();
    void show();

    const Unit* selected() const { return selection; }
    const Unit* inspected() const { return enemyinfomenu.subject(); }
    const std::optional<Action>& aiming() const { return pending; }
    // Some actions are aimed at the tile under a unit, so the unit must let the press through.
    bool takesTouches(const Unit& unit) const;
    const ActionMenus& menus() const { return actionMenus; }

    // The action has been resolved, and the battle holds its cues.
    Signal<Action> acted;

private:
    void PlayerSelectSimple(Unit& unit);
    void EnemySelectSimple(const Unit& enemy);
    void openMenu(Menu menu);
    void choose(const Action& action);
    void CancelAction();
    void commit(Cell cell);
    void deselect();
    void click() const;

    Context& context;
    Battle& battle;
    ActionMenus actionMenus;
    EnemyInfoMenu enemyinfomenu;
    Unit* selection = nullptr;
    std::optional<Action> pending;
    bool enemiesDeaf = false;
    Connections hooks;
};

} // namespace kestrow::showdown
