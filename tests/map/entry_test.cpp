#include "map/catalogue.h"
#include "support/campaign.h"

#include <gmock/gmock.h>

namespace kestrow {
namespace {

TEST(LevelEntry, EachModeIsEnteredWithItsLevelAloneSelected) {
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
        game->sounds();
        game->tap("SSInfo.Enter");
        EXPECT_EQ(game->context().scene.CutsceneSceneNumber, scene);
        EXPECT_EQ(game.showing("TransitionIMG"), scene == 0);
        EXPECT_EQ(std::ranges::count(game->sounds(), "EnterLevelSFX"), scene == 0);
        EXPECT_FALSE(game.showing("SSInfo"));
    }
}

TEST(LevelEntry, ABoxLeftOpenAcrossTheMainMenuLeadsNowhere) {
    TestGame game(openWorld());
    game.openMap();
    game->tap("Stage1");
    game->tap("StageSelect.MainMenu");
    game.waitForCurtain();
    game.openMap();
    game->tap("SSInfo.Enter");
    EXPECT_TRUE(game.showing("SSInfo"));
    EXPECT_FALSE(game.showing("TransitionIMG"));
}

} // namespace
} // namespace kestrow
