#pragma once

#include "platform/assets.h"
#include "showdown/rules/unit.h"

namespace kestrow::showdown {

// The panel that tells an enemy's figures, to a player who has bought the right to see them.
class EnemyInfoMenu {
public:
    EnemyInfoMenu(const Assets& assets, Node& layer)
        : layer(layer), panel(assets.make("EnemyInfoMenu", "enemyinfomenu")) {}

    // Opens beside that enemy, or closes if it is open for that one already.
    void toggle(const Unit& enemy);
    void close();
    void show() const;

    const Unit* subject() const { return inspected; }

private:
    Node& layer;
    const Piece panel;
    const Unit* inspected = nullptr;
};

} // namespace kestrow::showdown
