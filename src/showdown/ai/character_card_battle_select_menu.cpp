/*
 * Lets the player put together a team from the hero cards and hands it to onStart. open sets the
 * limits and starts a fresh selection, the buttons change CharacterSelectedArray, and everyFrame
 * redraws texts and buttons from it while the menu is showing. Because the buttons lag behind the
 * selection by up to a frame, the handlers check the rules again themselves.
 */
#include "showdown/ai/character_card_battle_select_menu.h"

#include <algorithm>

namespace kestrow {
namespace {

// The hero's index, as in HeroNames and the cards.
constexpr std::size_t Jesse = 0;
// A card whose left edge is beyond these is off the stage.
constexpr double LeftmostCard = -400;
constexpr double RightmostCard = 250;

} // namespace

CharacterCardBattleSelectMenu::CharacterCardBattleSelectMenu(Context& context,
                                                             std::function<void(const Team&)> onStart)
    : context(context),
      onStart(std::move(onStart)),
      menu(context.assets.make("CharacterCardBattleSelectMenu")),
      cards(context, *menu) {
    menu->moveTo({StageWidth / 2.0, StageHeight / 2.0});
    hooks += menu["Select"].pressed.connect([this] { CharacterSelected(); });
    hooks += menu["Reset"].pressed.connect([this] { ResetSelection(); });
    hooks += menu["Start"].released.connect([this] { StartBattle(); });
    hooks += context.clock.everyFrame.connect([this] {
        if (showing())
            everyFrame();
    });
}

void CharacterCardBattleSelectMenu::open(Node& screen, std::size_t teamSize, bool withRightArrow) {
    MaxCharacters = teamSize;
    rightArrow = withRightArrow;
    ResetSelection();
    // everyFrame refreshes the details of the current card alone, so the marks of an earlier
    // selection on the other cards are cleared here.
    for (std::size_t hero = 0; hero < HeroCount; ++hero)
        cards.showDetails(hero, chosen(hero));
    // Run once before the menu is added, so that it does not come up with the texts of its last
    // use.
    everyFrame();
    screen.add(menu.ptr());
}

void CharacterCardBattleSelectMenu::everyFrame() {
    for (std::size_t hero = 0; hero < HeroCount; ++hero) {
        Node& card = cards.card(hero);
        card.visible = card.x >= LeftmostCard && card.x <= RightmostCard;
        cards.showStats(hero);
    }
    const std::size_t hero = cards.current();
    cards.showDetails(hero, chosen(hero));

    const std::size_t count = CharacterSelectedArray.size();
    menu["TeamCapacity"].setText(std::to_string(count) + "/" + std::to_string(MaxCharacters));
    menu["Left"].visible = !cards.atFirst();
    menu["Right"].visible = rightArrow && !cards.atLast();
    menu["Select"].visible = canChoose(hero);
    menu["Start"].visible = count > 0;
    menu["SelectTeamText"].setText(count == 0 ? "Select Your Team For Battle!" : "");
    // Shown on the card of a chosen hero while there is room: with one of three chosen it appears,
    // with three of three it does not.
    menu["SelectAdditionalText"].setText(
        chosen(hero) && count != MaxCharacters ? " Tap Arrows to Select Additional Allies." : "");
}

// The button follows the current card only at the next frame, so the choice is checked again.
void CharacterCardBattleSelectMenu::CharacterSelected() {
    if (!canChoose(cards.current()))
        return;
    // The team keeps the order in which its heroes were chosen.
    CharacterSelectedArray.push_back(cards.current());

    std::string line = "Character Selected Array is";
    for (const std::size_t hero : CharacterSelectedArray)
        line += " " + std::string(HeroNames[hero]) + "," + std::to_string(hero);
    context.console.debug(line);
}

void CharacterCardBattleSelectMenu::ResetSelection() {
    CharacterSelectedArray.clear();
    // On such a stage Jesse is in the team from the start and takes one of its places, so a team
    // of one is already full.
    if (context.selection.BattleStageSelectType == 1)
        CharacterSelectedArray.push_back(Jesse);
}

void CharacterCardBattleSelectMenu::StartBattle() {
    // Start may still be visible in the frame in which a reset emptied the team.
    if (CharacterSelectedArray.empty())
        return;
    cards.rewind();
    context.audio.play("WhipCrack");
    // The menu goes before the callback runs, so whatever that opens does not find it in the way.
    // The selection itself stays until the next open or reset.
    close();
    onStart(CharacterSelectedArray);
}

bool CharacterCardBattleSelectMenu::chosen(std::size_t hero) const {
    return std::ranges::find(CharacterSelectedArray, hero) != CharacterSelectedArray.end();
}

bool CharacterCardBattleSelectMenu::canChoose(std::size_t hero) const {
    return cards.recruited(hero) && !chosen(hero) && CharacterSelectedArray.size() < MaxCharacters;
}

} // namespace kestrow
