/*
 * Arranges the hero cards around the one in CardSelected and moves them when it changes. select()
 * sets the index, then rewind() places the cards at once or slideTo() tweens them, both by way of
 * placeOf() and scaleOf(). The texts are separate: showStats() and showDetails() copy them from
 * the game state and must be called again after it changes.
 */
#include "common/card_row.h"

#include "common/cast.h"
#include "platform/numbers.h"

namespace kestrow {
namespace {

constexpr double NewScale = 1.75;
constexpr double MovementAmount = 175;
constexpr double TransitionTime = 0.35;
constexpr Color Black = 0x000000;

} // namespace

CardRow::CardRow(Context& context, Node& menu) : state(context.state), slide(context.slides) {
    for (std::size_t hero = 0; hero < HeroCount; ++hero) {
        const std::string number = std::to_string(hero + 1);
        Node& card = *(cardArray[hero] = &menu["Cards.Card" + number]);
        card["CardNumber"].setText(number);
        card["Char1"].setPicture(figureOf(context.assets, HeroNames[hero]));
        card["Char2"].setPicture(figureOf(context.assets, HeroNames[hero], Facing::Left));
    }
    // Measured before rewind() enlarges the first card, because placeOf() applies the scale
    // itself.
    originalCard = card(0).bounds();
    rewind();

    hooks += menu["Left"].pressed.connect([this] {
        if (!atFirst())
            slideTo(CardSelected - 1);
    });
    hooks += menu["Right"].pressed.connect([this] {
        if (!atLast())
            slideTo(CardSelected + 1);
    });
}

void CardRow::showStats(std::size_t hero) {
    const BattleRow& row = state.CharacterBattleArray[hero];
    card(hero)["Health"].setText(decimal(row[0]));
    card(hero)["Defense"].setText(decimal(row[1]));
    card(hero)["Attack"].setText(decimal(row[2]));
}

void CardRow::showDetails(std::size_t hero, bool chosen) {
    Node& poster = card(hero);
    poster["Level"].setText("Lvl. " + std::to_string(state.CharacterLevelArray[hero]));
    int slot = 0;
    for (const std::string_view special : CharacterSpecialArray[hero])
        poster["Special" + std::to_string(++slot) + "Descrip"].setText(special);

    const bool locked = !recruited(hero);
    // Locked wins over chosen, and the empty text clears a stamp left by an earlier call.
    poster["LockedText"].setText(locked ? "Locked" : chosen ? "Selected" : "");
    poster["Char1"].tint = poster["Char2"].tint = locked ? std::optional(Black) : std::nullopt;
}

void CardRow::rewind() {
    // A slide still under way would go on moving the cards after they are placed below.
    slide.stopAll();
    select(0);
    for (std::size_t hero = 0; hero < HeroCount; ++hero) {
        card(hero).moveTo(placeOf(hero));
        card(hero).setScale(scaleOf(hero));
    }
}

// A card's number marks it as one that the player has not yet looked at.
void CardRow::select(std::size_t hero) {
    CardSelected = hero;
    card(hero).raiseToTop();
    card(hero)["CardNumber"].visible = false;
}

void CardRow::slideTo(std::size_t target) {
    // Presses during a slide are dropped, so two quick ones move the row by one card.
    if (slide.running(card(CardSelected).x))
        return;
    select(target);
    for (std::size_t hero = 0; hero < HeroCount; ++hero) {
        const Point place = placeOf(hero);
        slide.to(card(hero), &Node::x, place.x, TransitionTime);
        slide.to(card(hero), &Node::y, place.y, TransitionTime);
        slide.to(card(hero), &Node::scaleX, scaleOf(hero), TransitionTime);
        slide.to(card(hero), &Node::scaleY, scaleOf(hero), TransitionTime);
    }
}

double CardRow::scaleOf(std::size_t hero) const {
    return hero == CardSelected ? NewScale : 1;
}

Point CardRow::placeOf(std::size_t hero) const {
    // Converted before subtracting, since an unsigned 0 - 2 would wrap round. Hero 0 with card 2
    // selected is -2 steps, or -350. Taking off the scaled centre makes a card grow about its
    // middle, not its corner.
    const double steps = static_cast<double>(hero) - static_cast<double>(CardSelected);
    return Point{steps * MovementAmount, 0} - originalCard.centre() * scaleOf(hero);
}

} // namespace kestrow
