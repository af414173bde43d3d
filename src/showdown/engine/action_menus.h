#pragma once

#include "common/dialogue_table.h"
#include "showdown/rules/battle.h"
#include "state/context.h"

namespace kestrow::showdown {

// The last is no list of choices: it is the cancel button and the description, while an action is aimed.
enum class Menu { Action, Move, Attack, Special, Item, Aim };

// The menus of the selected unit. One shows at a time. They tell what was touched and decide nothing.
class ActionMenus {
public:
    ActionMenus(Context& context, Node& layer);

    // Beside the unit, and over the middle of the stage for the tonics.
    void open(Menu menu, const Unit& unit);
    void openAim(const Battle& battle, const Unit& unit, const Action& action);
    void close();
    std::optional<Menu> current() const { return showing; }

    // Fills the open menu, and hides the buttons that the unit cannot pay for.
    void show(const Unit& unit, const Costs& costs);

    Node& operator[](Menu menu) const { return *menus.at(static_cast<std::size_t>(menu)); }

    Signal<Menu> asked; // For one of the four sub-menus.
    Signal<Action> chosen;
    Signal<> cancelled;

private:
    std::string descriptionOf(const Unit& unit, const Action& action) const;
    void showCharInfo(Node& info, const Unit& unit) const;
    void showSpecials(const Unit& unit, const Costs& costs) const;

    Context& context;
    Node& layer;
    const DialogueTable ActionDescriptions;
    std::vector<Piece> menus;
    const Piece actiondescription;
    std::optional<Menu> showing;
    Connections hooks;
};

// A hero's special must have been unlocked in the store.
bool isUnlocked(const GameState& state, const Unit& unit, int slot);

} // namespace kestrow::showdown
