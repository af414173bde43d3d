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

} // namespace
} // namespace kestrow
