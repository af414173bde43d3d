#pragma once

#include "common/card_row.h"

namespace kestrow {

// The team menu, an overlay of the map in which diamonds level the heroes up. Its own button closes it.
class CharacterCaredSelectMenu {
public:
    explicit CharacterCaredSelectMenu(Context& context);

    // Attaches it on top of the map, on the card and with the dialog that it was left with.
    void open(Node& map);
    // Its own button, the back key and leaving the map: it keeps its card and its dialog.
    void close() { menu->detach(); }
    bool showing() const { return menu->attached(); }
    // After a data reset: makes it look as in a new game.
    void forgetProgress();

private:
    void everyFrame();
    void fillConfirmation();
    void ResetUpgrades();

    void PurchaseUpgradeFunc();
    void MakePurchase();
    void RemovePurchaseMenu();
    // Tells whether the middle card's hero can be levelled up now. If not, it shows why.
    bool checkPurchase();
    void showDialog(const NodePtr& dialog);

    int level() const { return context.state.CharacterLevelArray[cards.current()]; }
    int CharacterUpgradeCost() const { return level() + 1; }

    Context& context;
    const Piece menu;
    CardRow cards;
    const NodePtr teamupgradeconfirmationmenu;
    const NodePtr teamupgradelackofdiamondsnotice;
    Connections hooks;
};

} // namespace kestrow
