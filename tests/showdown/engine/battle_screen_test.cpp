/*
 * Drives the battle screen by taps and frames, as a player would, and reads back what the nodes
 * show and what the save holds. InBattle brings a save to the first turn of a battle, and its
 * leave() and enter() let a test go out and in again within one game. The tests go from menus and
 * attacks to story dialogue and then to the lesson of the first battle, where follow() checks each
 * step's pointer and panel before tapping. Timing counts throughout, since a tap that comes too
 * early or too late gives another result.
 */
#include "common/dialogue_table.h"
#include "showdown/engine/tutorial.h"
#include "support/campaign.h"
#include "support/play_battle.h"

#include <gmock/gmock.h>

namespace kestrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Jesse's row in CharacterBattleArray.
constexpr std::size_t Jesse = 0;

// A game on the first turn of a battle that Jesse fights alone. In the second battle he stands on (2, 3), and
// the enemies on (2, 7), (3, 7) and (4, 7).
struct InBattle : TestGame {
    explicit InBattle(const GameState& save, int key = 2) : TestGame(save) {
        openMap();
        enter(key);
    }
    // Also used after leave(), to begin another battle in the same game. The dialogue has to be
    // tapped away here, because the units cannot be selected while its box is up.
    void enter(int key) {
        enterLevel(*this, battleMarker(key));
        startBattle(*this, 1);
        tapThroughDialogue(*this);
    }
    // Each path is looked up only when its turn comes, so a later one may name a button that an
    // earlier tap brings up.
    void tap(std::initializer_list<std::string_view> paths) {
        for (const std::string_view path : paths)
            (*this)->tap(path);
    }
    // Going back opens the pause menu, which holds ExitStage. The wait lets the curtain finish
    // before the next step touches the map.
    void leave() {
        (*this)->back();
        tap({"ExitStage"});
        waitForCurtain();
    }
    const Node& node(std::string_view path) { return (*this)->node(path); }
    Color colorOf(std::string_view path) { return std::get<Text>(node(path).content).style.color; }
};

GameState worldWith(std::initializer_list<Upgrade> upgrades) {
    GameState state = openWorld();
    for (const Upgrade upgrade : upgrades)
        state.purchased(upgrade) = true;
    return state;
}

TEST(BattleMenus, OpenBesideTheUnitOfferWhatItCanPayForAndStepBack) {
    InBattle game(openWorld());
    // Throws away the sounds made so far, so that the next call returns only those of the tap on
    // Jesse.
    game->sounds();
    game.tap({"Jesse"});
    EXPECT_THAT(game->sounds(), ElementsAre("Tivv", "Tivv"));
    EXPECT_EQ(game.node("ActionSelectMenu").position(), (Point{250, 80}));
    EXPECT_FALSE(game.showing("EndTurn"));

    game.tap({"Move"});
    // Jesse starts with 4 points: enough for a teleport at 3, too few for a dash at 5.
    EXPECT_TRUE(game.showing("MoveSelectMenu.Teleport"));
    EXPECT_FALSE(game.showing("MoveSelectMenu.Dash"));
    EXPECT_EQ(game.text("DashCost"), "5 ap");
    // Cancel in the move menu goes back one level, so Move can be tapped again at once.
    game.tap({"Cancel", "Move", "Normal"});
    // A tile's number is ten times its column plus its row. Tile25 is (2, 5), two steps from Jesse
    // on (2, 3), and so costs 2.
    EXPECT_EQ(game.text("Tile25.ChargeCost"), "2");
    EXPECT_THAT(game.text("ActionDescription.Description"), testing::StartsWith("Standard movement"));

    game.tap({"Tile59"}); // Cancel lies over it.
    // Cancelling while aiming drops the whole selection: the mark on the tile goes out and EndTurn
    // returns.
    EXPECT_EQ(game.node("Tile25.Inner").alpha, 0);
    EXPECT_TRUE(game.showing("EndTurn"));
}

TEST(BattleScreen, AnAttackShowsItsDamageCountsItAndUsesUpTheUnit) {
    InBattle game(openWorld());
    // The walk takes 2 points and the attack the other 2, which leaves Jesse with none.
    game.tap({"Jesse", "Move", "Normal", "Tile25", "Jesse", "ActionSelectMenu.Attack", "Normal", "Unit5"});
    EXPECT_EQ(game.text("Unit5.HPChange.Text"), "-29");
    EXPECT_EQ(game.colorOf("Unit5.HPChange.Text"), 0xFF0000U);
    // The line runs on past Unit5 on (2, 7) to the edge of the board at (2, 9).
    EXPECT_TRUE(game.showing("Tile29.Crack"));
    // A unit with no points left does not open its menu.
    game.tap({"Jesse"});
    EXPECT_FALSE(game.showing("ActionSelectMenu"));

    game.seconds(2.1);
    EXPECT_FALSE(game.showing("HPChange"));
    EXPECT_FALSE(game.showing("BattleDebris"));
    endTurn(game);
    // Proves that the enemies did hurt Jesse. Otherwise the count below would say nothing about
    // their blows.
    EXPECT_LT(game.node("Unit0.Bar").area.width, game.node("Unit6.Bar").area.width);
    EXPECT_EQ(game.state().counter(Award::DamageGiven), 29) << "the enemies' blows count for nothing";
}

TEST(BattleScreen, ASpecialMustBeUnlockedAndItsTrapShows) {
    InBattle game(worldWith({Upgrade::SPPlus5, Upgrade::Special1Unlock}));
    game.leave();
    enterLevel(game, battleMarker(103));
    // Malcolm is five cards along the carousel, and each turn of it needs its time before the next
    // tap.
    for (int card = 0; card < 5; ++card) {
        game.tap({"Right"});
        game.seconds(1.1);
    }
    // The tap on the locked Special2 must change nothing. The menu stays open, and Special1 can be
    // tapped in it afterwards.
    game.tap({"Select", "Start", "Malcolm", "Special", "Special2"});
    EXPECT_EQ(game.text("SpecialSelectMenu.Special2"), "Locked");
    EXPECT_FALSE(game.showing("SpecialSelectMenu.Special4"));
    EXPECT_TRUE(game.showing("Socket4.Lock"));

    game.tap({"Special1", "Tile24"});
    EXPECT_EQ(game.node("Tile24").tint, 0x0000FFU);
    EXPECT_TRUE(game.showing("BattleHealthTrap"));
    EXPECT_EQ(game.state().counter(Award::SpecialsUsed), 1);
}

TEST(BattleScreen, ATonicLeavesTheStockOnlyWhenItIsUsed) {
    GameState save = openWorld();
    // Position n - 1 holds the stock of tonic n, so there is one Health1 and one Attack4, but no
    // Defense1.
    save.HealthItemsArray = {1};
    save.AttackItemsArray = {0, 0, 0, 1};
    InBattle game(save);
    game.tap({"Jesse", "Items", "Defense1"});
    ASSERT_TRUE(game.showing("ItemSelectMenu")) << "there is none of that";
    EXPECT_EQ(game.text("Attack4.Amount"), "+7 Atk");
    // Health1 is chosen and then cancelled, so its stock must still be 1 at the end. Cancel also
    // drops the selection, hence the second tap on Jesse.
    game.tap({"Health1", "Cancel", "Jesse", "Items", "Attack4"});
    EXPECT_EQ(game.text("Note.Description"),
              "Increase Attack by 7 points with this astonishing homemade tonic for entire battle. "
              "Using tonic costs 1 AP.");
    // Tile24 is empty and the tonic stays in hand. Tile23 is Jesse's own tile, and there it is
    // used: attack goes from 40 to 47 and points from 4 to 3.
    game.tap({"Tile24", "Tile23", "Jesse"});
    EXPECT_EQ(game.text("CharInfo.Attack"), "47");
    EXPECT_EQ(game.text("CharInfo.ChargePoints"), "3");
    EXPECT_EQ(game.state().HealthItemsArray[0], 1);
    EXPECT_EQ(game.state().AttackItemsArray[3], 0);
}

TEST(BattleScreen, TheEnemyPanelNeedsItsUpgradeAndGivesWayToATargetAttack) {
    InBattle without(openWorld());
    without.tap({"Unit5"});
    EXPECT_FALSE(without.showing("EnemyInfoMenu"));

    InBattle game(worldWith({Upgrade::RevealStats, Upgrade::CPPlus1}));
    // CPPlus1 raises the 4 points to 5. While a target attack is being aimed, the tap on Unit7 is
    // the shot and must not open the panel as well.
    game.tap({"Jesse", "ActionSelectMenu.Attack", "Target", "Unit7"});
    EXPECT_FALSE(game.showing("EnemyInfoMenu"));
    game.tap({"Unit7"});
    EXPECT_EQ(game.node("EnemyInfoMenu").position(), (Point{170, 435}));
    EXPECT_EQ(game.text("EnemyInfoMenu.Health"), "75");
    // A second tap on the same enemy closes its panel.
    game.tap({"Unit7"});
    EXPECT_FALSE(game.showing("EnemyInfoMenu"));
}

TEST(BattleScreen, ATeleportArrivesAfterHalfASecondAndItsFingerDoesNotEndTheTurn) {
    InBattle game(openWorld(), 7); // Jesse stands on (2, 7).
    game.tap({"Jesse", "Move", "Teleport"});
    // Tiles are 80 wide and high, so this point lies on (0, 9), in the corner where EndTurn stands
    // when nothing is selected. The same finger must not press that button too.
    game->tapAt({40, 775});
    EXPECT_FALSE(game.showing("BattlePhaseText"));
    // The arrival is pinned to within three frames: not yet after 26, but done after 29.
    game->frames(26);
    EXPECT_EQ(game.node("Unit0").position(), (Point{160, 560}));
    game->frames(3);
    EXPECT_EQ(game.node("Unit0").position(), (Point{0, 720}));
}

TEST(BattleScreen, EndTurnMakesWayForAUnitInItsCorner) {
    InBattle game(openWorld(), 7);
    game.tap({"Jesse", "Move", "Normal"});
    tapTile(game, {1, 9});
    // EndTurn jumps to the top of the stage.
    EXPECT_EQ(game.node("EndTurn").y, 0);
}

TEST(BattleScreen, AFallenUnitCannotBeSelectedWhileItFades) {
    GameState save = worldWith({Upgrade::CPPlus1});
    // Makes Jesse strong enough to fell Powell, who stands in the way of the dash on (3, 3).
    save.CharacterBattleArray[Jesse] = battleRow(100, 10, 500);
    TestGame game(save);
    game.openMap();
    enterLevel(game, battleMarker(2));
    startBattle(game, 2);
    tapThroughDialogue(game);
    // The dash costs all 5 points. The last tap comes while Powell is still fading on his tile.
    for (const auto path : {"Jesse", "Move", "Dash", "Tile53", "Powell"})
        game->tap(path);
    EXPECT_FALSE(game.showing("ActionSelectMenu"));
    EXPECT_EQ(game->node("Unit1").x, 240);
    game.seconds(1.5);
    // Once the fade is over, the node is parked outside the stage.
    EXPECT_EQ(game->node("Unit1").position(), (Point{-100, -100}));
}

TEST(BattleScreen, TheEnemiesGoOnUnderThePauseButNotOnceTheBattleIsLeft) {
    InBattle game(openWorld());
    game.leave();
    // The baseline is taken on the map after a battle has been left, the same state in which the
    // timers are counted again below.
    const std::size_t timersOnTheMap = game->context().clock.runningTimers();
    game.enter(2);
    game.tap({"EndTurn"});
    game->back();
    // The pause menu is still open here, so the dialogue can only come up if the enemies' turn
    // runs on beneath it.
    game.waitFor("DialogueBoxGeneral");
    game.tap({"Resume"});
    tapThroughDialogue(game);

    game.tap({"EndTurn"});
    // Leaves in the middle of the enemies' turn. A timer of theirs that survived would raise the
    // count above the baseline and could act on a battle that is gone.
    game.leave();
    EXPECT_EQ(game->context().clock.runningTimers(), timersOnTheMap);
    EXPECT_EQ(game.state().LevelsPlayed, 0);
}

TEST(BattleScreen, ASelectionDoesNotOutliveItsBattle) {
    InBattle game(openWorld());
    // Leaves while a walk is being aimed, so that there is a selection to carry over by mistake.
    game.tap({"Jesse", "Move", "Normal"});
    game.leave();
    game.enter(3);
    EXPECT_FALSE(game.showing("Cancel"));
    game.tap({"Jesse"});
    EXPECT_TRUE(game.showing("ActionSelectMenu"));
}

TEST(BattleScreen, TryAgainGoesBackToTheCarouselAndItsNotice) {
    InBattle game(withStrongTeam(openWorld()), 101);
    winBattle(game);
    EXPECT_EQ(game.stored().BattleNormalLevelDiamondArray[0], 3);
    game.tap({"TryAgain"});
    EXPECT_TRUE(game.showing("BattleTutorialInfo3"));
    EXPECT_FALSE(game.showing("BattleField"));
    // winBattle() also works from the carousel, without the battle having been started first.
    winBattle(game);
    EXPECT_EQ(game.stored().TotalGold, 400);
}

TEST(BattleStory, TheBoxLocksTheUnitsTakesItsSpeakersColourAndIgnoresHastyTaps) {
    TestGame game(openWorld());
    game.openMap();
    enterLevel(game, battleMarker(1));
    // The opening dialogue is left standing, unlike in InBattle, because the box itself is under
    // test.
    startBattle(game);
    EXPECT_EQ(game->node("NameBox.BG").tint, 0x191970U);
    game->tap("Unit0");
    EXPECT_FALSE(game.showing("ActionSelectMenu"));
    EXPECT_FALSE(game.showing("EndTurn"));

    game->tap("DialogueBoxGeneral");
    const std::string second = game.text("Dialogue.Text");
    // No tint at all means that this speaker keeps the picture's own colours.
    EXPECT_EQ(game->node("NameBox.BG").tint, std::nullopt);
    game->frames(1);
    game->tap("DialogueBoxGeneral");
    EXPECT_EQ(game.text("Dialogue.Text"), second) << "three frames are too few";
    // The refused tap has itself taken up time, so this one comes late enough to turn the row.
    game->tap("DialogueBoxGeneral");
    EXPECT_NE(game.text("Dialogue.Text"), second);

    tapThroughDialogue(game);
    EXPECT_FALSE(game.showing("BattleGameTutorialMenu")) << "this battle has been won before";
}

TEST(BattleStory, TheFingerThatWinsDoesNotSkipTheFirstClosingLine) {
    GameState save = worldWith({Upgrade::CPPlus2});
    save.CharacterBattleArray[Jesse] = battleRow(100, 10, 500);
    InBattle game(save, 1);
    game.tap({"Jesse", "Move", "Normal", "Tile26", "Jesse", "ActionSelectMenu.Attack", "Area"});
    // Press and release are kept apart. The press wins the battle, the closing dialogue opens
    // under the finger that is still down, and the release then falls on the box without counting
    // as a tap.
    game->press(game.node("Tile25").stageBounds().centre());
    game->frames(10);
    const std::string first = game.text("Dialogue.Text");
    game->release(game.node("DialogueBoxGeneral").stageBounds().centre());
    EXPECT_EQ(game.text("Dialogue.Text"), first);
    game.tap({"DialogueBoxGeneral"});
    EXPECT_NE(game.text("Dialogue.Text"), first);
}

TEST(BattleStory, TheAmbushSpringsAndJohnComesInEvenIfJesseHasFallen) {
    GameState save = openWorld();
    save.CharacterBattleArray[Jesse] = battleRow(1, 1, 1);
    InBattle game(save, 5);
    // Jesse and nine enemies. The count of 10 at the end shows that another came in later.
    EXPECT_EQ(fighters(game).size(), 1 + 9U);
    EXPECT_FALSE(game.showing("John"));

    endTurn(game);
    tapThroughDialogue(game);
    // Jesse, who was Unit0, has fallen in the enemies' turn, so John as Unit1 is now the first
    // fighter.
    EXPECT_EQ(fighters(game).front().node->name, "Unit1");
    game.tap({"John", "Special"});
    EXPECT_EQ(game.text("SpecialSelectMenu.Special4"), "Quake");
    game.tap({"SpecialSelectMenu.Special4", "Tile1"});
    tapThroughDialogue(game);
    game.waitFor("Return");
    EXPECT_EQ(game.text("Line1Count"), "10");
    EXPECT_EQ(game.text("RankingText"), "B Rank");
}

TEST(BattleStory, JohnIsSeenAsHeIsIntroducedAndTheBoxThenGoesBackUp) {
    InBattle game(openWorld(), 5);
    const DialogueTable table = loadDialogueTable(testAssets(), "battle05");
    endTurn(game);
    ASSERT_EQ(game.text("Dialogue.Text"), table.at(28).line);
    // He fades in on the corner of the board, where the box stands.
    ASSERT_EQ(game.node("Unit1").position(), (Point{0, 0}));
    EXPECT_FALSE(game.node("DialogueBoxGeneral").stageBounds().overlaps(game.node("Unit1").stageBounds()));
    // Making way must not push the box off the stage.
    EXPECT_TRUE(StageArea.contains(game.node("DialogueBoxGeneral").stageBounds().centre()));

    tapThroughDialogue(game);
    endTurn(game);
    ASSERT_EQ(game.text("Dialogue.Text"), table.at(31).line);
    // With John introduced, the box is back within one tile of the top.
    EXPECT_LT(game.node("DialogueBoxGeneral").stageBounds().y, TileSize);
}

struct Tutorial : testing::Test {
    // Follows the lesson, which must be pointing at each of them.
    void follow(std::initializer_list<std::string_view> paths) {
        for (const std::string_view path : paths) {
            // Measured before the tap, which may move or hide the node.
            const Rect asked = game.node(path).stageBounds();
            // A failed ASSERT ends only this helper, not the test that called it.
            ASSERT_TRUE(game.node("TutorialPointer").stageBounds().contains(asked.centre())) << path;
            EXPECT_FALSE(game.node("BattleGameTutorialMenu").stageBounds().overlaps(asked)) << path;
            EXPECT_NE(game.text("TutorialText"), "");
            game->tap(path);
        }
    }
    // The panel must be gone while the enemies move. The next lesson begins only after the
    // dialogue that follows their turn.
    void awaitNextLesson() {
        EXPECT_FALSE(game.showing("BattleGameTutorialMenu"));
        game.waitFor("DialogueBoxGeneral");
        tapThroughDialogue(game);
    }

    // The lesson runs with this save, whereas openWorld() counts the first battle as won and gets
    // none.
    InBattle game{seasonedState(), 1};
};

TEST_F(Tutorial, LeadsANewPlayerToVictory) {
    follow({"Unit0"});
    EXPECT_FALSE(game.showing("Cancel"));
    follow({"Move", "Normal"});
    // A tile that the lesson does not ask for is refused: the next step still points at Tile25,
    // and Jesse has not moved.
    game.tap({"Tile24"});
    follow({"Tile25", "Unit0", "ActionSelectMenu.Attack", "Normal"});
    game.tap({"Tile24"});
    follow({"Tile27"});
    EXPECT_EQ(game.text("Unit6.HPChange.Text"), "-40");
    follow({"EndTurn"});
    awaitNextLesson();

    follow({"Unit0", "Move", "Teleport"});
    game.tap({"Tile2"}); // Under the panel, which must make way when it asks for Jesse again.
    follow({"EndTurn"});
    awaitNextLesson();

    follow({"Unit0"});
    // Cancelling in the third lesson ends the guidance, and the rest of the battle is free play.
    game.tap({"Cancel"});
    EXPECT_FALSE(game.showing("BattleGameTutorialMenu"));
    winBattle(game);
    EXPECT_EQ(game.stored().BattleStoryLevelDiamondArray[0], 3);
}

// The step that asks for a tile to teleport to shows every button again, but pays for none of them.
TEST_F(Tutorial, ShowsEveryButtonAtOneStepButRefusesWhatJesseCannotPay) {
    follow({"Unit0", "Move", "Normal", "Tile25", "Unit0", "ActionSelectMenu.Attack", "Normal", "Tile27",
            "EndTurn"});
    awaitNextLesson();
    follow({"Unit0", "Move", "Teleport"});
    game.tap({"Cancel", "Unit0"});
    ASSERT_EQ(game.text("ActionSelectMenu.CharInfo.ChargePoints"), "3");
    // Kept for comparison, to show that neither refused action did any damage.
    const double health = game.node("Unit6.HealthMeter.Bar").area.width;
    // Both actions cost more than the 3 points Jesse has. The tap must not begin the aiming, so
    // the later tap on Unit6 strikes nothing and Cancel only closes the submenu.
    for (const auto& [menu, action] : {std::pair{"ActionSelectMenu.Attack", "AttackSelectMenu.Target"},
                                       {"ActionSelectMenu.Move", "MoveSelectMenu.Dash"}}) {
        game.tap({menu});
        ASSERT_TRUE(game.showing(action));
        game.tap({action});
        EXPECT_FALSE(game.showing("CancelActionMenu")) << action;
        game->tap("Unit6");
        game.tap({"Cancel"});
    }
    EXPECT_EQ(game.node("Unit6.HealthMeter.Bar").area.width, health);
    game.tap({"Cancel", "Unit0"});
    EXPECT_EQ(game.text("ActionSelectMenu.CharInfo.ChargePoints"), "3");
}

TEST_F(Tutorial, StartsAfreshWithItsButtonsAfterItIsLeftHalfway) {
    follow({"Unit0", "Move", "Normal", "Tile25", "Unit0"});
    // Move is hidden at this step. Leaving now is what could carry a hidden button into the next
    // battle.
    ASSERT_FALSE(game.showing("ActionSelectMenu.Move"));
    game.leave();
    game.enter(1);
    winBattle(game);
    EXPECT_EQ(game.text("RankingText"), "A Rank");
}

TEST_F(Tutorial, LetsGoOfAPlayerWhoSpendsThePointsThatItNeeds) {
    follow({"Unit0", "Move", "Normal"});
    // Attacks before walking. The two actions use up all 4 points, so the attack that the lesson
    // would ask for next cannot be paid for, and the panel gives up.
    game.tap({"Cancel", "Unit0", "ActionSelectMenu.Attack", "Normal", "Tile26", "Unit0", "Move", "Normal",
              "Tile25"});
    EXPECT_FALSE(game.showing("BattleGameTutorialMenu"));
    EXPECT_TRUE(game.showing("EndTurn"));
}

// The store sells points and cheaper actions before the first battle has been won, and the lesson's counts
// must follow them.
TEST(TutorialCounts, SayWhatJesseHasAndWhatHisActionsCost) {
    struct Case {
        std::vector<Upgrade> upgrades;
        std::string afterWalk, afterAttack, nextTurn, teleport, afterTeleport;
    };
    // A new turn adds 3 points: 0 becomes 3, 1 becomes 4 and 3 becomes 6. The attack costs 2, or 1
    // with AttackCPDecrease (4 to 3). The teleport costs 3, or 2 with MoveCPDecrease (6 to 4).
    const std::vector<Case> cases{
        {{},
         "Jesse has 2 AP left",
         "Jesse has no AP left",
         "Jesse has 3 AP now",
         "For 3 AP",
         "with no AP left"},
        {{Upgrade::CPPlus1},
         "Jesse has 3 AP left",
         "Jesse has 1 AP left",
         "Jesse has 4 AP now",
         "For 3 AP",
         "with 1 AP left"},
        {{Upgrade::CPPlus1, Upgrade::CPPlus2, Upgrade::AttackCPDecrease, Upgrade::MoveCPDecrease},
         "Jesse has 4 AP left",
         "Jesse has 3 AP left",
         "Jesse has 6 AP now",
         "For 2 AP",
         "with 4 AP left"},
    };
    for (const auto& [upgrades, afterWalk, afterAttack, nextTurn, teleport, afterTeleport] : cases) {
        SCOPED_TRACE(testing::PrintToString(upgrades.size()) + " upgrades");
        GameState save = seasonedState();
        for (const Upgrade upgrade : upgrades)
            save.purchased(upgrade) = true;
        InBattle game{save, 1};
        // Taps the paths and returns the lesson's words after the last of them. An empty list just
        // reads the words on view.
        const auto say = [&game](std::initializer_list<std::string_view> paths) {
            game.tap(paths);
            return game.text("TutorialText");
        };
        EXPECT_THAT(say({"Unit0", "Move", "Normal", "Tile25"}), HasSubstr(afterWalk));
        EXPECT_THAT(say({"Unit0", "ActionSelectMenu.Attack", "Normal", "Tile27"}), HasSubstr(afterAttack));
        game.tap({"EndTurn"});
        game.waitFor("DialogueBoxGeneral");
        tapThroughDialogue(game);
        EXPECT_THAT(say({}), HasSubstr(nextTurn));
        EXPECT_THAT(say({"Unit0", "Move"}), HasSubstr(teleport));
        EXPECT_THAT(say({"Teleport", "Tile2"}), HasSubstr(afterTeleport));
    }
}

TEST(TutorialCounts, AreRefusedByTheirStepWhenTheirNameIsMisspelled) {
    DialogueTable words = loadDialogueTable(testAssets(), "showdown_tutorial");
    // The words as they stand must pass, so that a throw below can only come from the altered row.
    EXPECT_NO_THROW(showdown::checkLessonWords(words));
    // A name in capitals, a brace that is never closed, and names that do not belong to this step.
    // Each replaces the same row, so the faults do not add up.
    for (const std::string line :
         {"Jesse has {AP} left.", "Jesse has {ap left.", "For {teleport}, {cost}."}) {
        words.at(4).line = line;
        try {
            showdown::checkLessonWords(words);
            // Reached only when the check returned without throwing.
            ADD_FAILURE() << "no fault found in " << line;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr("in the words for SelectJesseAgain")) << line;
        }
    }
}

} // namespace
} // namespace kestrow
