/*
 * Runs the menu that levels up the hero on the current card for diamonds. While it shows, each
 * frame refreshes that card, the balance and the cost from the game state. The purchase button
 * leads through a check to a confirmation or a notice, and a confirmed purchase is checked again
 * before it is paid, applied and saved. Every step asks the card row for the current hero anew, so
 * the dialog follows the row if it slides.
 */
#include "store/character_cared_select_menu.h"

#include "platform/numbers.h"

#include <algorithm>

namespace kestrow {
namespace {

constexpr double HealthIncrease = 5;
constexpr double DefenseIncrease = 1;
constexpr double AttackIncrease = 1;

// In the order of a BattleRow.
constexpr std::array<const char*, 3> StatNames{"Health", "Defense", "Attack"};

// Takes the level being reached, not the one being left, and works on a copy of the row. Going
// from level 2 to 3 adds 15 health, 1 defense and 3 attack; only the defense gain does not grow
// with the level.
BattleRow raisedTo(int level, BattleRow row) {
    row[0] += HealthIncrease * level;
    row[1] += DefenseIncrease;
    row[2] += AttackIncrease * level;
    return row;
}

} // namespace

CharacterCaredSelectMenu::CharacterCaredSelectMenu(Context& context)
    : context(context),
      menu(context.assets.make("CharacterCaredSelectMenu", "charactercardselectmenu")),
      cards(context, *menu),
      teamupgradeconfirmationmenu(
          context.assets.make("TeamUpgradeConfirmationMenu", "teamupgradeconfirmationmenu")),
      teamupgradelackofdiamondsnotice(
          context.assets.make("TeamUpgradeLackofDiamondsNotice", "teamupgradelackofdiamondsnotice")) {
    // Puts the menu's origin at the middle of the stage, which showDialog counts on.
    menu->moveTo({StageWidth / 2.0, StageHeight / 2.0});
    Node& confirmation = (*teamupgradeconfirmationmenu)["Panel"];
    Node& notice = (*teamupgradelackofdiamondsnotice)["Panel"];
    hooks += menu["ExitMenu"].pressed.connect([this] { close(); });
    hooks += menu["Reset"].pressed.connect([this] { ResetUpgrades(); });
    hooks += menu["PurchaseUpgrade"].pressed.connect([this] { PurchaseUpgradeFunc(); });
    hooks += confirmation["Yes"].pressed.connect([this] { MakePurchase(); });
    hooks += confirmation["No"].pressed.connect([this] { RemovePurchaseMenu(); });
    hooks += notice["Continue"].pressed.connect([this] { RemovePurchaseMenu(); });
    hooks += context.clock.everyFrame.connect([this] {
        if (showing())
            everyFrame();
    });
}

void CharacterCaredSelectMenu::open(Node& map) {
    ResetUpgrades();
    // The frame hook skips a menu that is not attached, so it is brought up to date here before it
    // appears.
    everyFrame();
    map.add(menu.ptr());
}

void CharacterCaredSelectMenu::forgetProgress() {
    RemovePurchaseMenu();
    cards.rewind();
    ResetUpgrades();
}

void CharacterCaredSelectMenu::everyFrame() {
    const std::size_t hero = cards.current();
    cards.showStats(hero);
    cards.showDetails(hero);
    menu["TotalDiamondText"].setText(std::to_string(context.state.TotalDiamonds));
    menu["CostGroup.UpgradeCost"].setText(std::to_string(CharacterUpgradeCost()));
    // A hero who is not recruited has neither a cost nor a purchase button.
    menu["CostGroup"].visible = menu["PurchaseUpgrade"].visible = cards.recruited(hero);
    if (teamupgradeconfirmationmenu->attached())
        fillConfirmation();
}

void CharacterCaredSelectMenu::fillConfirmation() {
    Node& dialog = (*teamupgradeconfirmationmenu)["Panel"];
    const BattleRow& now = context.state.CharacterBattleArray[cards.current()];
    // The same call as in MakePurchase, with the same level, so the numbers shown are those that
    // the purchase gives.
    const BattleRow next = raisedTo(level() + 1, now);
    dialog["CharName"].setText(cards.card(cards.current())["Name"].text());
    for (std::size_t stat = 0; stat < StatNames.size(); ++stat) {
        const std::string name = StatNames[stat];
        dialog[name + "Current"].setText(decimal(now[stat]) + " >>");
        dialog[name + "New"].setText(" " + decimal(next[stat]));
    }
}

void CharacterCaredSelectMenu::ResetUpgrades() {
    for (std::size_t hero = 0; hero < HeroCount; ++hero) {
        cards.showStats(hero);
        cards.showDetails(hero);
    }
}

void CharacterCaredSelectMenu::PurchaseUpgradeFunc() {
    // Takes down an earlier dialog first, so that the confirmation and the notice are never up
    // together.
    RemovePurchaseMenu();
    if (!checkPurchase())
        return;
    fillConfirmation();
    showDialog(teamupgradeconfirmationmenu);
}

// While the confirmation was up the row may have slid, or the diamonds been spent in the store.
void CharacterCaredSelectMenu::MakePurchase() {
    RemovePurchaseMenu();
    if (!checkPurchase())
        return;
    GameState& state = context.state;
    const std::size_t hero = cards.current();
    // Must be read before the level goes up, because it is derived from the level: a hero at level
    // 2 pays 3, but would be charged 4 after the increase.
    const int cost = CharacterUpgradeCost();
    state.TotalDiamonds -= cost;
    const int newLevel = ++state.CharacterLevelArray[hero];
    state.CharacterBattleArray[hero] = raisedTo(newLevel, state.CharacterBattleArray[hero]);
    state.raise(Award::TimesCharactersLeveledUp);
    context.savedata1.write(state.TotalDiamonds);
    context.savedata1.flush();
    context.audio.play("UpgradeSFX");
}

void CharacterCaredSelectMenu::RemovePurchaseMenu() {
    teamupgradeconfirmationmenu->detach();
    teamupgradelackofdiamondsnotice->detach();
}

bool CharacterCaredSelectMenu::checkPurchase() {
    // Refused without a notice, unlike the cases below. The button is hidden for such a hero, but
    // the row can slide to one while the confirmation is up.
    if (!cards.recruited(cards.current()))
        return false;
    // Decides the wording too: at the highest level the notice says so, even if the diamonds are
    // also short.
    const bool atMaxLevel = level() >= HighestHeroLevel;
    if (!atMaxLevel && CharacterUpgradeCost() <= context.state.TotalDiamonds)
        return true;
    (*teamupgradelackofdiamondsnotice)["Panel.NoticeText"].setText(
        atMaxLevel ? "You Have Reached Max Level With This Character!"
                   : "You Do Not Have Enough Diamonds To Upgrade Character!");
    showDialog(teamupgradelackofdiamondsnotice);
    return false;
}

void CharacterCaredSelectMenu::showDialog(const NodePtr& dialog) {
    // Relative to the menu's origin at the middle of the stage: a dialog 400 wide goes to -200 and
    // reaches to 200.
    dialog->moveTo({-dialog->width() / 2, -dialog->height() / 2});
    menu->add(dialog);
}

} // namespace kestrow
