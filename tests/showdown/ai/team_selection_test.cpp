/*
 * Drives the hero carousel through its buttons and checks what it shows and which team it hands
 * over. Each test opens it with a team size and battle type, taps buttons by node name and steps
 * frames so that slides can finish. Start passes the chosen heroes to a callback that stores them
 * in team, as indexes one below their card numbers.
 */
#include "showdown/ai/character_card_battle_select_menu.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace kestrow {
namespace {

using testing::ElementsAre;

// The carousel alone on a stage, with the first four heroes recruited.
class TeamSelection : public testing::Test {
protected:
    TeamSelection() { std::fill_n(context.state.CharacterUnlockedArray.begin(), 4, 1); }

    void open(std::size_t teamSize, bool story, bool withRightArrow = true) {
        context.selection.BattleStageSelectType = story;
        carousel.open(context.stage.root(), teamSize, withRightArrow);
    }
    // Looks under the newest child of the root, so open must come first.
    const Node& node(std::string_view path) const { return (*context.stage.root().children().back())[path]; }
    void press(std::string_view button) { context.stage.press(node(button).stageBounds().centre()); }
    // The default of 22 frames lets a slide finish; after 19 it is still under way.
    void tap(std::string_view button, int framesAfter = 22) {
        press(button);
        context.stage.release(context.stage.pointer());
        for (int frame = 0; frame < framesAfter; ++frame)
            context.step();
    }

    // The context is built from the device and the folder, so both are declared before it.
    struct NoDevice : Device {
        LoadProgress loadSome() override { return {}; }
        void keepAwake(bool) override {}
        void launchBrowser(const std::string&) override {}
    } device;
    TempFolder folder;
    Context context{{testAssets(), device, Console(std::cerr, false), folder.path()}};
    CharacterCardBattleSelectMenu::Team team;
    CharacterCardBattleSelectMenu carousel{context, [this](const auto& chosen) { team = chosen; }};
};

TEST_F(TeamSelection, HandsOverTheHeroesInTheOrderOfChoice) {
    open(3, false);
    EXPECT_EQ(node("SelectTeamText").text(), "Select Your Team For Battle!");
    EXPECT_FALSE(node("Start").visible);
    EXPECT_FALSE(node("Left").visible);

    tap("Select");
    EXPECT_EQ(node("Cards.Card1.LockedText").text(), "Selected");
    EXPECT_EQ(node("SelectAdditionalText").text(), " Tap Arrows to Select Additional Allies.");
    // The repeated Select on card 1 adds nothing. Three steps right reach card 4, and two left
    // reach card 2, which gives 0, 3, 1.
    for (const char* button : {"Select", "Right", "Right", "Right", "Select", "Left", "Left", "Select"})
        tap(button);
    EXPECT_EQ(node("TeamCapacity").text(), "3/3");
    EXPECT_EQ(node("SelectAdditionalText").text(), "");
    // Card 3 is unlocked and not yet chosen, so it is the full team that hides Select.
    tap("Right");
    EXPECT_FALSE(node("Select").visible);

    tap("Start");
    EXPECT_THAT(team, ElementsAre(0, 3, 1));
    EXPECT_FALSE(carousel.showing());

    // The next battle starts afresh, on the first card.
    open(5, false);
    EXPECT_EQ(node("TeamCapacity").text(), "0/5");
    EXPECT_EQ(node("Cards.Card1").stageBounds().centre(), (Point{240, 400}));
    EXPECT_EQ(node("Cards.Card2").stageBounds().centre(), (Point{415, 400}));
    EXPECT_EQ(node("Cards.Card2.LockedText").text(), "");
}

TEST_F(TeamSelection, JesseLeadsEveryStoryBattle) {
    open(3, true);
    // Reset drops hero 1 but keeps hero 0 and the place in the row, so the next Right reaches card
    // 3. Start accepts two heroes out of three.
    for (const char* button : {"Right", "Select", "Reset", "Right", "Select", "Start"})
        tap(button);
    EXPECT_THAT(team, ElementsAre(0, 2));

    open(1, true, false);
    EXPECT_FALSE(node("Right").visible);
    tap("Start");
    EXPECT_THAT(team, ElementsAre(0));
}

TEST_F(TeamSelection, ALockedHeroCannotBeChosenEvenBeforeTheButtonGoes) {
    open(5, false);
    for (int card = 1; card < 4; ++card)
        tap("Right");
    // With no frames after the tap, Select is pressed before the carousel has moved on to locked
    // card 5.
    tap("Right", 0);
    tap("Select");
    EXPECT_EQ(node("TeamCapacity").text(), "0/5");
    EXPECT_EQ(node("Cards.Card5.LockedText").text(), "Locked");
    EXPECT_FALSE(node("Select").visible);
}

TEST_F(TeamSelection, ArrowsRestDuringASlideAndAtTheEndOfTheRow) {
    open(5, false);
    tap("Right", 19);
    // This tap falls within the first slide and is ignored, but its 22 frames let that slide
    // finish. Card 2 ends in the middle, with card 1 at 240 - 175 = 65.
    tap("Right");
    EXPECT_EQ(node("Cards.Card2").scaleX, 1.75);
    EXPECT_EQ(node("Cards.Card1").stageBounds().centre(), (Point{65, 400}));

    // Eleven taps lead from card 2 to card 13, the end of the row.
    for (int card = 2; card < 13; ++card)
        tap("Right");
    EXPECT_EQ(node("Cards.Card13").stageBounds().centre(), (Point{240, 400}));
    EXPECT_FALSE(node("Right").visible);
    EXPECT_FALSE(node("Cards.Card1").visible);
}

} // namespace
} // namespace kestrow
