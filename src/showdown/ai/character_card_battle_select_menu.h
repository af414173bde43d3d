#pragma once

#include "common/card_row.h"

namespace kestrow {

// The carousel on which the player picks the team for a battle. The battle makes one and opens it for each
// battle. In a story battle, which it learns from the level selection, Jesse is always first in the team.
class CharacterCardBattleSelectMenu {
public:
    // Roster indexes in the order of choice. Never empty.
    using Team = std::vector<std::size_t>;

    // Start closes the menu and then calls `onStart`.
    CharacterCardBattleSelectMenu(Context& context, std::function<void(const Team&)> onStart);

    // Attaches it on top of the screen with a fresh choice.
    void open(Node& screen, std::size_t teamSize, bool withRightArrow = true);
    // Takes it away without starting. It keeps its current card.
    void close() { menu->detach(); }
    bool showing() const { return menu->attached(); }

private:
    void everyFrame();
    void CharacterSelected();
    void ResetSelection();
    void StartBattle();

    bool chosen(std::size_t hero) const;
    bool canChoose(std::size_t hero) const;

    Context& context;
    std::function<void(const Team&)> onStart;
    const Piece menu;
    CardRow cards;
    Team CharacterSelectedArray;
    std::size_t MaxCharacters = 5;
    bool rightArrow = true;
    Connections hooks;
};

} // namespace kestrow
