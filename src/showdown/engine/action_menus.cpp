/*
 * Builds the six menu clips once, wires their buttons to the signals, and then swaps and fills
 * them for the unit at hand. open() puts one clip on the layer and notes it in `showing`, which
 * show() and close() go by. Opening a menu places it but does not fill it: its texts and buttons
 * stay as they were until show() is called. The action behind each button is fixed at
 * construction, so what the unit can pay for affects only what show() leaves visible.
 */
#include "showdown/engine/action_menus.h"

#include "showdown/engine/stat_texts.h"

#include <algorithm>

namespace kestrow::showdown {
namespace {

// The symbol and the instance name of each Menu.
constexpr std::array<std::pair<std::string_view, const char*>, 6> MenuClips{{
    {"ActionSelectMenu", "actionselectmenu"},
    {"MoveSelectMenu", "moveselectmenu"},
    {"AttackSelectMenu", "attackselectmenu"},
    {"SpecialSelectMenu", "specialselectmenu"},
    {"ItemSelectMenu", "itemselectmenu"},
    {"CancelActionMenu", "cancelactionmenu"},
}};

constexpr std::array<std::pair<std::string_view, Menu>, 4> SubMenus{
    {{"Move", Menu::Move}, {"Attack", Menu::Attack}, {"Special", Menu::Special}, {"Items", Menu::Item}}};

// One button of the move or the attack menu. `button` and `cost` name parts of that menu's clip,
// and `description` is the key of its row in the action table.
struct Entry {
    Menu menu;
    std::string_view button;
    std::string_view cost;
    ActionKind kind;
    std::string_view description;
};

// "Normal" stands in both menus, so a button is known only together with its menu, while each kind
// stands here once and can be looked up alone.
constexpr std::array<Entry, 6> MovesAndAttacks{{
    {Menu::Move, "Normal", "NormalCost", ActionKind::NormalMove, "NormalMove"},
    {Menu::Move, "Dash", "DashCost", ActionKind::Dash, "Dash"},
    {Menu::Move, "Teleport", "TeleportCost", ActionKind::Teleport, "Teleport"},
    {Menu::Attack, "Normal", "NormalCost", ActionKind::LineAttack, "LineAttack"},
    {Menu::Attack, "Target", "TargetCost", ActionKind::TargetAttack, "TargetAttack"},
    {Menu::Attack, "Area", "AreaCost", ActionKind::AreaAttack, "AreaAttack"},
}};

constexpr double MenuTop = 80;
constexpr double MenuGap = 10;
constexpr double NoStockAlpha = 0.3;

std::string numbered(const char* stem, int slot) {
    return stem + std::to_string(slot + 1);
}

// Not for a tonic, which has no entry to find here; descriptionOf() deals with it first.
std::string_view descriptionKey(const Unit& unit, const Action& action) {
    if (action.kind == ActionKind::Special)
        return ruleOf(unit.specials.at(action.slot)).name;
    return std::ranges::find(MovesAndAttacks, action.kind, &Entry::kind)->description;
}

// Left of the unit if there is room, else right of it, else over it.
double ActionMenuLocation(double unitX, double width) {
    // A clip 200 wide for a unit at x 300 goes to 300 - 200 - 10 = 90. At x 150 that would be -60,
    // so the right side is tried and, failing that, the clip goes to 150 - 100 = 50.
    if (unitX - width - MenuGap > 0)
        return unitX - width - MenuGap;
    if (unitX + TileSize + MenuGap + width < StageWidth)
        return unitX + TileSize + MenuGap;
    return unitX - width / 2;
}

// The description covers most of the top row or of the bottom row. It takes the one with fewer units on it,
// or else the one that is farther from the actor.
bool noteGoesLow(const Battle& battle, const Unit& actor) {
    const auto unitsOn = [&](int row) {
        return std::ranges::count(battle.CharBattlearray, row,
                                  [](const Unit& unit) { return unit.cell.row; });
    };
    const auto top = unitsOn(0);
    const auto bottom = unitsOn(BoardRows - 1);
    // With two units in the top row and one in the bottom row the note goes low. On a tie, an
    // actor in the upper half sends it low.
    return top == bottom ? actor.cell.row < BoardRows / 2 : bottom < top;
}

} // namespace

bool isUnlocked(const GameState& state, const Unit& unit, int slot) {
    // The unlock upgrades must follow one another in slot order, as slot 0 is Special1Unlock
    // itself and slot 2 the second after it.
    return unit.guest || state.purchased(Upgrade::Special1Unlock + slot);
}

ActionMenus::ActionMenus(Context& context, Node& layer)
    : context(context),
      layer(layer),
      ActionDescriptions(loadDialogueTable(context.assets, "showdown_actions")),
      actiondescription(context.assets.make("ActionDescription", "actiondescription")) {
    for (const auto& [symbol, name] : MenuClips) {
        // The clips are added in the order of MenuClips, which must be that of Menu, because
        // operator[] uses the enum's value as the index. The reference holds only until the next
        // emplace_back.
        const Piece& menu = menus.emplace_back(context.assets.make(symbol, name));
        hooks += menu["Cancel"].released.connect([this] { cancelled.emit(); });
    }
    for (const auto& entry : SubMenus)
        hooks +=
            (*this)[Menu::Action][entry.first].released.connect([this, entry] { asked.emit(entry.second); });

    const auto offer = [this](Signal<>& touch, Action action) {
        hooks += touch.connect([this, action] { chosen.emit(action); });
    };
    for (const Entry& entry : MovesAndAttacks)
        offer((*this)[entry.menu][entry.button].released, {entry.kind});
    // The action names only the slot; which special that is depends on the unit that acts.
    for (int slot = 0; slot < SpecialSlots; ++slot)
        offer((*this)[Menu::Special][numbered("Slot", slot)].released, {ActionKind::Special, slot});
    for (const Tonic& tonic : tonics()) {
        Node& card = (*this)[Menu::Item][tonic.name()];
        card["Bottle"].setPicture(context.assets.picture(tonic.icon()));
        card["Amount"].setText(tonic.label());
        offer(card.pressed, {.kind = ActionKind::Tonic, .tonic = tonic});
    }
}

void ActionMenus::open(Menu menu, const Unit& unit) {
    // Must come before `showing` changes, since close() takes away the menu that `showing` names.
    close();
    showing = menu;
    Node& clip = layer.add((*this)[menu].shared_from_this());
    if (menu == Menu::Item)
        clip.moveTo({(StageWidth - clip.width()) / 2, MenuTop});
    else if (menu != Menu::Aim)
        clip.moveTo({ActionMenuLocation(cornerOf(unit.cell).x, clip.width()), MenuTop});
}

void ActionMenus::openAim(const Battle& battle, const Unit& unit, const Action& action) {
    // Comes first, because open() calls close(), which would take the description away again.
    open(Menu::Aim, unit);
    actiondescription["Note.Description"].setText(descriptionOf(unit, action));
    actiondescription["Note"].moveTo(
        actiondescription[noteGoesLow(battle, unit) ? "Low" : "High"].position());
    layer.add(actiondescription.ptr());
}

void ActionMenus::close() {
    if (showing)
        (*this)[*showing].detach();
    showing.reset();
    actiondescription->detach();
}

void ActionMenus::show(const Unit& unit, const Costs& costs) {
    if (!showing || showing == Menu::Aim)
        return;
    Node& menu = (*this)[*showing];
    showCharInfo(menu["CharInfo"], unit);
    menu["Cancel"].visible = true;

    for (const Entry& entry : MovesAndAttacks) {
        if (entry.menu == showing) {
            menu[entry.button].visible = costs.affords(unit, {entry.kind});
            menu[entry.cost].setText(std::to_string(costs.of({entry.kind})) + " ap");
        }
    }
    if (showing == Menu::Action) {
        for (const auto& [button, subMenu] : SubMenus)
            menu[button].visible = subMenu != Menu::Attack || !unit.AttackedAlready;
    } else if (showing == Menu::Special) {
        showSpecials(unit, costs);
    } else if (showing == Menu::Item) {
        for (const Tonic& tonic : tonics()) {
            const int stock = tonic.stock(context.state);
            menu[tonic.name() + "Count"].setText(std::to_string(stock));
            // An empty stock dims the bottle but leaves the card connected to `chosen`.
            menu[tonic.name()]["Bottle"].alpha = stock > 0 ? 1 : NoStockAlpha;
        }
    }
}

std::string ActionMenus::descriptionOf(const Unit& unit, const Action& action) const {
    if (action.kind == ActionKind::Tonic)
        return action.tonic.battleWords();
    // The action table has the form of a dialogue table: its speaker column holds the action's key
    // and its line the text. A key without a row gives an empty description.
    const auto row =
        std::ranges::find(ActionDescriptions, descriptionKey(unit, action), &DialogueRow::speaker);
    return row == ActionDescriptions.end() ? "" : row->line;
}

void ActionMenus::showCharInfo(Node& info, const Unit& unit) const {
    showStats(info, unit);
    if (showing != Menu::Item)
        paintStats(info, unit);
    info["SpecialPoints"].setText(std::to_string(unit.SpecialPoints));
    info["CharName"].setText(unit.Name);
    info["Level"].setText("Level " + std::to_string(unit.CharacterLevel));
    info["Portrait.Figure"].setPicture(figureOf(context.assets, unit.look()));
}

void ActionMenus::showSpecials(const Unit& unit, const Costs& costs) const {
    Node& menu = (*this)[Menu::Special];
    // Button and socket stand in for each other: the button shows if the cost can be paid, else
    // the socket does. Being unlocked changes only the label and the socket's emblem or lock. Slot
    // 0 fills "Slot1", "Special1", "Socket1" and "Special1Cost".
    for (int slot = 0; slot < SpecialSlots; ++slot) {
        const Action action{ActionKind::Special, slot};
        const bool unlocked = isUnlocked(context.state, unit, slot);
        Node& button = menu[numbered("Slot", slot)];
        Node& label = button[numbered("Special", slot)];
        Node& socket = menu[numbered("Socket", slot)];
        const std::string_view name = ruleOf(unit.specials.at(slot)).name;
        button.visible = costs.affords(unit, action);
        socket.visible = !button.visible;
        socket["Brand"].setText(name);
        socket["Emblem"].visible = unlocked;
        socket["Lock"].visible = !unlocked;
        label.setText(unlocked ? name : "Locked");
        paintText(label, unlocked ? PlainText : LoweredText);
        menu[numbered("Special", slot) + "Cost"].setText(std::to_string(costs.of(action)) + " sp");
    }
}

} // namespace kestrow::showdown
