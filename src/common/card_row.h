#pragma once

#include "state/context.h"

namespace kestrow {

// The heroes' cards in a row, with the current one enlarged in the middle and two arrows that slide it along.
// It works on a menu that has the children Cards, Left and Right. Heroes are roster indexes.
class CardRow {
public:
    CardRow(Context& context, Node& menu);

    std::size_t current() const { return CardSelected; }
    bool atFirst() const { return CardSelected == 0; }
    bool atLast() const { return CardSelected == HeroCount - 1; }
    bool recruited(std::size_t hero) const { return state.CharacterUnlockedArray[hero] == 1; }
    Node& card(std::size_t hero) const { return *cardArray[hero]; }

    void showStats(std::size_t hero);
    // The level, the specials and the stamp. A hero who is not yet recruited is a silhouette.
    void showDetails(std::size_t hero, bool chosen = false);
    // Back to the first card, at once.
    void rewind();

private:
    void select(std::size_t hero);
    void slideTo(std::size_t target);
    double scaleOf(std::size_t hero) const;
    Point placeOf(std::size_t hero) const;

    const GameState& state;
    std::array<Node*, HeroCount> cardArray{};
    Rect originalCard;
    std::size_t CardSelected = 0;
    Tweener slide;
    Connections hooks;
};

} // namespace kestrow
