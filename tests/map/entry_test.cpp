/*
 * Takes whole games from the map into a level and checks what the mode is handed: the right
 * screen, and a selection that names that level and no other. A marker opens the info box and sets
 * the selection; Enter then leads either to the mode behind the curtain or first into a scene.
 * Several tests crowd more presses into the frame of Enter, since the selection must stay as it
 * was until the mode has read it.
 */
#include "map/catalogue.h"
#include "support/campaign.h"

#include <gmock/gmock.h>

namespace kestrow {
namespace {

TEST(LevelEntry, EachModeIsEnteredWithItsLevelAloneSelected) {
    // Fields a row leaves out must be at their defaults in the game too, as the whole selection is
    // compared. BattleStageRandom2 arrives as 102 with no type set, which keeps it apart from
    // BattleStage2.
    const struct {
        const char* marker;
        const char* screen;
        LevelSelection selection;
    } cases[] = {
        {"Stage10", "testscene", {.StageSelectValue = 10}},
        {"PicStage6", "pictorialgame", {.PicStageSelectValue = 6, .PicStageSelectType = 2}},
        {"ProspectStage5",
         "prospectorgame",
         {.ProspectorStageSelectValue = 5, .ProspectorStageSelectType = 1}},
        {"BattleStage20", "battlegame", {.BattleStageSelectValue = 20, .BattleStageSelectType = 1}},
        {"BattleStageRandom2", "battlegame", {.BattleStageSelectValue = 102}},
    };
    for (const auto& [marker, screen, selection] : cases) {
        SCOPED_TRACE(marker);
        TestGame game(openWorld());
        game.openMap();
        // A pictorial level is picked first, so that its fields would show in the comparison below
        // if they were left behind.
        selectLevel(game, "PicStage1");
        enterLevel(game, marker);
        EXPECT_TRUE(game.showing(screen));
        EXPECT_FALSE(game.showing("StageSelect"));
        EXPECT_EQ(game->context().selection, selection);
        EXPECT_THAT(game->sounds(), testing::Contains("EnterLevelSFX"));
    }
}

TEST(LevelEntry, FourLevelsHaveASceneBeforeThem) {
    using enum Family;
    // The last number is the scene, with 0 for going straight in. One diamond is enough to skip
    // the scene before Story 1, but Signs 5 plays scene 4 even with three. Side 1 shares its
    // number with Story 1 and has none.
    const struct {
        LevelId level;
        int diamonds;
        double scene;
    } cases[] = {
        {{Story, 1}, 0, 1}, {{Story, 1}, 1, 0},    {{Story, 2}, 0, 2},
        {{Story, 2}, 1, 0}, {{GoldRush, 4}, 0, 3}, {{GoldRush, 4}, 1, 0},
        {{Signs, 5}, 0, 4}, {{Signs, 5}, 3, 4},    {{Side, 1}, 0, 0},
    };
    for (const auto& [level, diamonds, scene] : cases) {
        SCOPED_TRACE(map::markerName(level) + " holding " + std::to_string(diamonds));
        GameState save = openWorld();
        diamondsOn(save, level) = diamonds;
        TestGame game(save);
        game.openMap();
        selectLevel(game, map::markerName(level));
        // Empties the list, so the count below holds only what Enter sets off.
        game->sounds();
        game->tap("SSInfo.Enter");
        EXPECT_EQ(game->context().scene.CutsceneSceneNumber, scene);
        EXPECT_EQ(game.showing("TransitionIMG"), scene == 0);
        EXPECT_EQ(std::ranges::count(game->sounds(), "EnterLevelSFX"), scene == 0);
        EXPECT_FALSE(game.showing("SSInfo"));
    }
}

// A shown marker in view that neither the info box nor another marker overlaps, to press beside Enter.
Point markerInView(TestGame& game, std::string_view name) {
    const Rect bounds = game->node("StageSelectMap." + std::string(name)).stageBounds();
    EXPECT_TRUE(StageArea.contains(bounds.centre())) << name;
    EXPECT_FALSE(bounds.overlaps(game->node("SSInfo").stageBounds())) << name;
    return bounds.centre();
}

void click(TestGame& game, Point point) {
    game->press(point);
    game->release(point);
}

// Presses that come in the frame of Enter once changed the level before the mode built it: a burst of clicks
// on a Gold Rush box opened "Stage 0", whose start threw.
TEST(LevelEntry, PressesInTheFrameOfEnterLeaveItsLevelAndScreenAlone) {
    // After the press on Enter: markers by name, or "Enter" and "MainMenu".
    const std::vector<std::string> cases[] = {
        {"Stage1"}, {"Stage2", "Enter", "Stage1"}, {"MainMenu"}, {"PicStage1", "Enter"}};
    for (const auto& presses : cases) {
        SCOPED_TRACE(testing::PrintToString(presses));
        TestGame game(openWorld());
        game.openMap();
        selectLevel(game, "ProspectStage2");
        const Point enter = game->node("SSInfo.Enter").stageBounds().centre();
        // The places are read before Enter is pressed, while the box is still up to be measured
        // and the map has not moved on.
        std::vector<Point> points;
        points.reserve(presses.size());
        for (const std::string& word : presses)
            points.push_back(word == "Enter"      ? enter
                             : word == "MainMenu" ? game->node("StageSelect.MainMenu").stageBounds().centre()
                                                  : markerInView(game, word));
        click(game, enter);
        for (const Point point : points)
            click(game, point);
        game->frames(1);
        // Nor may the map take a press while the curtain closes over it.
        click(game, points.front());
        game.waitForCurtain();

        EXPECT_TRUE(game.showing("prospectorgame"));
        EXPECT_FALSE(game.showing("StageSelect"));
        EXPECT_FALSE(game.showing("MainMenu"));
        EXPECT_EQ(game->context().selection,
                  (LevelSelection{.ProspectorStageSelectValue = 2, .ProspectorStageSelectType = 1}));
        EXPECT_EQ(game.text("StartProspectLevel.StageID"), "Stage 2");
        // The title alone does not prove that the level can be played, so it is started as well.
        game->tap("StartProspectLevel.ClickHere");
        EXPECT_TRUE(game.showing("CashinGold"));
    }
}

// The order of the test above is turned round: whichever of the two buttons is pressed first in a
// frame decides where the game goes.
TEST(LevelEntry, TheMainMenuButtonIsNotOvertakenByAnEnterInItsFrame) {
    TestGame game(openWorld());
    game.openMap();
    selectLevel(game, "ProspectStage2");
    click(game, game->node("StageSelect.MainMenu").stageBounds().centre());
    click(game, game->node("SSInfo.Enter").stageBounds().centre());
    game.waitForCurtain();
    EXPECT_TRUE(game.showing("MainMenu"));
    EXPECT_FALSE(game.showing("prospectorgame"));
}

TEST(LevelEntry, APressInTheFrameOfEnterDoesNotReopenTheBoxUnderAScene) {
    GameState save = openWorld();
    // With a diamond here the level would open without its scene, and scene 3 is what the test
    // needs on the screen.
    diamondsOn(save, {Family::GoldRush, 4}) = 0;
    TestGame game(save);
    game.openMap();
    selectLevel(game, "ProspectStage4");
    const Point other = markerInView(game, "ProspectStage5");
    click(game, game->node("SSInfo.Enter").stageBounds().centre());
    click(game, other);
    // A box that opens only when the frame runs would be missed without this step.
    game->frames(1);
    EXPECT_EQ(game->context().scene.CutsceneSceneNumber, 3);
    EXPECT_FALSE(game.showing("SSInfo"));
    EXPECT_EQ(game->context().selection.ProspectorStageSelectValue, 4);
}

// The map comes back with its selection cleared, so a box left open would show a level that Enter no longer
// leads into.
TEST(LevelEntry, ABoxLeftOpenAcrossTheMainMenuIsClosedAndItsMarkerLeadsIn) {
    const struct {
        const char* marker;
        const char* screen;
    } cases[] = {
        {"Stage1", "testscene"},
        {"PicStage1", "pictorialgame"},
        {"ProspectStage1", "prospectorgame"},
        {"BattleStage2", "battlegame"},
    };
    for (const auto& [marker, screen] : cases) {
        SCOPED_TRACE(marker);
        TestGame game(openWorld());
        game.openMap();
        game->tap(marker);
        game->tap("StageSelect.MainMenu");
        game.waitForCurtain();
        game.openMap();
        EXPECT_FALSE(game.showing("SSInfo"));
        // The same marker as before the main menu: it must select its level anew, although its box
        // was already open for it when the map was left.
        game->tap(marker);
        game->tap("SSInfo.Enter");
        game.waitForCurtain();
        EXPECT_TRUE(game.showing(screen));
    }
}

} // namespace
} // namespace kestrow
