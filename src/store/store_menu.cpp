/*
 * Runs the store overlay with its three tabs: items, upgrades and awards. Choosing a tab clears
 * the selection, and choosing an icon stores a pointer to its catalogue entry and sets the price
 * line. The purchase button then hands that entry to the catalogue's buy, which decides on the
 * sale, and the outcome is shown and saved. While the menu shows, each frame copies balances,
 * stocks and upgrade states from the game state to the widgets.
 */
#include "store/store_menu.h"

#include <algorithm>

namespace kestrow {
namespace {

constexpr Point HighlightOffset{-1.5, -1.5};
constexpr double HighlightParkedX = 1000;
constexpr double LockedAlpha = 0.25;

// The widgets that showPriceLine switches. A name missing here stays as it was, even if a caller
// passes it.
constexpr std::string_view PriceWidgets[] = {"Gold2", "Diamond2", "Purchase", "PurchasedText", "LockedText"};

} // namespace

// A tab is recognised by its address and not by its contents, so selectTab must be given one of
// the three static objects and never a copy.
struct StoreMenu::Tab {
    std::string_view button;
    std::string_view panel;
    std::string_view description;

    static const Tab Items, Upgrades, Awards;
};

const StoreMenu::Tab StoreMenu::Tab::Items{"ItemTab", "ItemPurchase",
                                           "Select an Item you are Interested in Purchasing"};
const StoreMenu::Tab StoreMenu::Tab::Upgrades{"CharTab", "ApprenticeUpgrade",
                                              "Select an Upgrade for Purchase"};
const StoreMenu::Tab StoreMenu::Tab::Awards{"AwardsTab", "AwardsMenu",
                                            "Select Award to see Requirements to Earn"};

StoreMenu::StoreMenu(Context& context)
    : context(context),
      menu(context.assets.make("StoreMenu", "StoreMenuBox")),
      StoreBG(menu["StoreBG"]),
      ItemPurchase(menu["ItemPurchase"]),
      ApprenticeUpgrade(menu["ApprenticeUpgrade"]),
      storelackoffundsnotice(context.assets.make("StoreLackofFundsNotice", "storelackoffundsnotice")),
      awards(menu["AwardsMenu"], context.state, [this](const AwardSummary& award) { selectAward(award); }) {
    storelackoffundsnotice->moveTo({(StageWidth - storelackoffundsnotice->width()) / 2,
                                    (StageHeight - storelackoffundsnotice->height()) / 2});

    hooks += menu["ItemTab"].pressed.connect([this] { ItemTabSelect(); });
    hooks += menu["CharTab"].pressed.connect([this] { CharTabSelect(); });
    hooks += menu["AwardsTab"].pressed.connect([this] { AwardsTabSelect(); });
    hooks += StoreBG["Purchase"].pressed.connect([this] { PurchaseChoice(); });
    hooks += StoreBG["CloseMenu"].pressed.connect([this] { CloseStoreMenu(); });
    hooks += (*storelackoffundsnotice)["Continue"].pressed.connect([this] { RemovePurchaseMenu(); });
    // Each entry needs a widget of its name in the panel. Prices are written just once, as the
    // catalogue does not change.
    for (const store::Item& item : store::items()) {
        Node& icon = ItemPurchase[item.name];
        icon["Price"].setText(std::to_string(item.price));
        // Just the tonics get their picture here; a diamond pack keeps the one its widget came
        // with.
        if (const auto* tonic = std::get_if<Tonic>(&item.goods))
            icon["Icon"].setPicture(context.assets.picture(tonic->icon()));
        // Captures the catalogue entry itself, not a loop copy, and the entry outlives this loop.
        hooks += icon.pressed.connect([this, &item] { selectItem(item); });
    }
    for (const store::UpgradeOffer& offer : store::upgrades())
        hooks += ApprenticeUpgrade[offer.name].pressed.connect([this, &offer] { selectUpgrade(offer); });
    hooks += context.clock.everyFrame.connect([this] {
        if (showing())
            everyFrame();
    });
    // Brings tabs, description and price line into their starting state, which needs the widgets
    // above to be in place.
    ItemTabSelect();
}

void StoreMenu::open(Node& map) {
    // The frame hook does nothing while the menu is detached, so the numbers are refreshed before
    // it appears.
    everyFrame();
    map.add(menu.ptr());
}

void StoreMenu::forgetProgress() {
    RemovePurchaseMenu();
    ItemTabSelect();
}

void StoreMenu::everyFrame() {
    const GameState& state = context.state;
    StoreBG["GoldCount"].setText(std::to_string(state.TotalGold));
    StoreBG["DiamondCount"].setText(std::to_string(state.TotalDiamonds));
    // A count's widget is named after its tonic, as in "Health1Count".
    for (const Tonic& tonic : tonics())
        ItemPurchase[tonic.name() + "Count"].setText(std::to_string(tonic.stock(state)));
    for (const store::UpgradeOffer& offer : store::upgrades()) {
        Node& icon = ApprenticeUpgrade[offer.name];
        icon.alpha = locked(state, offer) ? LockedAlpha : 1;
        icon["Purchased"].visible = state.purchased(offer.upgrade);
    }
}

void StoreMenu::CloseStoreMenu() {
    // The menu's own button goes back to the item tab and drops the selection, whereas a plain
    // close keeps both.
    ItemTabSelect();
    close();
}

void StoreMenu::ItemTabSelect() {
    selectTab(Tab::Items);
}

void StoreMenu::CharTabSelect() {
    selectTab(Tab::Upgrades);
}

void StoreMenu::AwardsTabSelect() {
    selectTab(Tab::Awards);
    awards.AwardRefresh();
}

// The chosen tab comes in front of the frame, and leaves the others behind it.
void StoreMenu::selectTab(const Tab& tab) {
    for (const Tab* each : {&Tab::Items, &Tab::Upgrades, &Tab::Awards}) {
        menu[each->button]["Open"].visible = each == &tab;
        menu[each->panel].visible = each == &tab;
    }
    // The order makes the layers: the frame covers all tabs, then the chosen button and panel are
    // lifted above it.
    StoreBG.raiseToTop();
    menu[tab.button].raiseToTop();
    menu[tab.panel].raiseToTop();
    // Moves the highlight away from the icons, since nothing is selected yet.
    menu[tab.panel]["Highlight"].x = HighlightParkedX;

    StoreBG["DescriptionBox.Text"].setText(tab.description);
    StoreBG["DescriptionBox.AwardCount"].setText("");
    StoreBG["DescriptionBox.AwardCount"].visible = &tab == &Tab::Awards;
    if (&tab != &Tab::Awards)
        StoreBG["RewardText"].visible = false;
    // Both are cleared, so the purchase button cannot buy an entry from a tab that was left. It
    // also means that at most one of them is set, as items and upgrades have separate tabs.
    ItemChosen = nullptr;
    UpgradeChosen = nullptr;
    RefreshShop();
}

void StoreMenu::selectItem(const store::Item& item) {
    IconSelected(ItemPurchase[item.name], item.description);
    ItemChosen = &item;
    PurchaseWithGold(item.price);
    context.state.raise(Award::MenuItemsClicked);
}

void StoreMenu::selectUpgrade(const store::UpgradeOffer& offer) {
    IconSelected(ApprenticeUpgrade[offer.name], offer.description);
    // Set even for a bought or locked upgrade. The price line then shows no purchase button, and
    // buy would refuse it anyway.
    UpgradeChosen = &offer;
    if (context.state.purchased(offer.upgrade))
        AlreadyPurchased();
    else if (locked(context.state, offer))
        UpgradeLocked();
    else
        PurchaseWithDiamond(offer.cost);
}

void StoreMenu::selectAward(const AwardSummary& award) {
    StoreBG["DescriptionBox.Text"].setText(award.requirement);
    StoreBG["DescriptionBox.AwardCount"].setText(award.count);
    StoreBG["RewardText"].visible = award.reward.has_value();
    // The reward uses the price line's amount and diamond, but without the purchase button.
    if (award.reward)
        showPriceLine(award.reward, {"Diamond2"});
    else
        RefreshShop();
}

void StoreMenu::IconSelected(const Node& icon, std::string_view description) {
    (*icon.parent())["Highlight"].moveTo(icon.position() + HighlightOffset);
    StoreBG["DescriptionBox.Text"].setText(description);
    context.audio.play("StoreSelectSFX");
}

void StoreMenu::showPriceLine(std::optional<int> amount, std::initializer_list<std::string_view> widgets) {
    // No amount blanks the text, while an amount of 0 would still show as "0".
    StoreBG["Cost"].setText(amount ? std::to_string(*amount) : "");
    for (const std::string_view widget : PriceWidgets)
        StoreBG[widget].visible = std::ranges::find(widgets, widget) != widgets.end();
}

void StoreMenu::PurchaseChoice() {
    context.console.debug("Purchase Clicked");
    GameState& state = context.state;
    // An upgrade that was refused falls through to the next test, where no item is chosen, and so
    // ends at the notice.
    if (UpgradeChosen && buy(state, *UpgradeChosen)) {
        context.savedata1.write(state.purchased(UpgradeChosen->upgrade));
        // Takes the purchase button away, as an upgrade sells once. After an item it stays, so the
        // next press buys another.
        AlreadyPurchased();
    } else if (!ItemChosen || !buy(state, *ItemChosen)) {
        menu->add(storelackoffundsnotice);
    }
    context.savedata1.write(state.TotalDiamonds, state.TotalGold);
    context.savedata1.flush();
    context.audio.play("PurchaseSFX");
}

} // namespace kestrow
