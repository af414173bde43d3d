#pragma once

#include "awards/awards_page.h"
#include "state/context.h"
#include "store/catalogue.h"

namespace kestrow {

// The store, an overlay of the map: items for gold, battle upgrades for diamonds, and the awards. It shows
// the balances itself, and its own button closes it.
class StoreMenu {
public:
    explicit StoreMenu(Context& context);

    // Attaches it on top of the map, as it was left.
    void open(Node& map);
    // For the back key, and when the map is left: it keeps its tab, its selection and its notice.
    void close() { menu->detach(); }
    bool showing() const { return menu->attached(); }
    // After a data reset: makes it look as in a new game.
    void forgetProgress();

private:
    struct Tab;

    void everyFrame();
    void CloseStoreMenu();

    void ItemTabSelect();
    void CharTabSelect();
    void AwardsTabSelect();
    void selectTab(const Tab& tab);

    void selectItem(const store::Item& item);
    void selectUpgrade(const store::UpgradeOffer& offer);
    void selectAward(const AwardSummary& award);
    void IconSelected(const Node& icon, std::string_view description);

    // Sets the price line: the amount, and which of its widgets show.
    void showPriceLine(std::optional<int> amount, std::initializer_list<std::string_view> widgets);
    void RefreshShop() { showPriceLine({}, {}); }
    void PurchaseWithGold(int price) { showPriceLine(price, {"Gold2", "Purchase"}); }
    void PurchaseWithDiamond(int cost) { showPriceLine(cost, {"Diamond2", "Purchase"}); }
    void AlreadyPurchased() { showPriceLine({}, {"PurchasedText"}); }
    void UpgradeLocked() { showPriceLine({}, {"LockedText"}); }

    void PurchaseChoice();
    void RemovePurchaseMenu() { storelackoffundsnotice->detach(); }

    Context& context;
    const Piece menu;
    Node& StoreBG;
    Node& ItemPurchase;
    Node& ApprenticeUpgrade;
    const NodePtr storelackoffundsnotice;
    AwardsPage awards;
    const store::Item* ItemChosen = nullptr;
    const store::UpgradeOffer* UpgradeChosen = nullptr;
    Connections hooks;
};

} // namespace kestrow
