#include "drive/commands.h"
#include "support/campaign.h"
#include "support/test_game.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace kestrow {
namespace {

using nlohmann::json;

json ask(TestGame& game, const std::string& line) {
    return json::parse(runCommand(*game, line));
}

TEST(Commands, ABadOneGetsAnErrorAndChangesNothing) {
    TestGame game;
    const json before = ask(game, "tree");
    for (const char* line :
         {"", "dance", "frames", "frames -1", "frames 1.5", "frames 2 3", "press 1", "move nan 0",
          "tap Nobody", "tap Options.", "tap Options.StartGame", "tree OptionsMenu", "back now", "catch-me 1",
          "shot /no/such/folder/a.png", "shot /dev/full", "\xff",
          // The open curtain's panels lie beside the stage.
          "tap TransitionIMG.Left"})
        EXPECT_TRUE(ask(game, line).contains("error")) << line;
    // A name would end at the NUL.
    const auto cut = game.saveFolder() / "a";
    EXPECT_TRUE(ask(game, "shot " + cut.string() + std::string(1, '\0') + "b").contains("error"));
    EXPECT_FALSE(std::filesystem::exists(cut));
    // A signal that asks the driver to end cuts a long run short.
    const volatile std::sig_atomic_t asked = 1;
    game->stopWhen(asked);
    EXPECT_TRUE(ask(game, "frames 10000000").contains("error"));
    EXPECT_EQ(ask(game, "tree"), before);
}

TEST(Commands, DescribeTheGameAndPlayIt) {
    TestGame game(GameState{.TotalGold = 12});
    EXPECT_EQ(ask(game, "state").at("totalgold"), 12);
    EXPECT_EQ(ask(game, "tree MainMenu.SignedText").at("text"), "Tap Here");
    EXPECT_EQ(ask(game, "tree Options").at("bounds"), json({140, 612, 200, 58}));
    ask(game, "sounds");

    EXPECT_EQ(ask(game, "tap MainMenu.StartGame"), json::object());
    EXPECT_EQ(ask(game, "sounds"), json({{"sounds", {"KestrowMap"}}}));
    const json hidden = ask(game, "tree KestrowMain").at("children").back();
    EXPECT_EQ(hidden.at("symbol"), "StageSelect");
    EXPECT_FALSE(hidden.contains("children"));

    const auto picture = game.saveFolder() / "a shot.png";
    ask(game, "shot " + picture.string());
    EXPECT_GT(std::filesystem::file_size(picture), 10000U);
    EXPECT_EQ(ask(game, "back"), json::object()); // The curtain is still moving.
    for (const char* line :
         {"frames 200", "tap MapWelcomeScreen.Continue", "tap StageSelect.MainMenu", "frames 200"})
        ask(game, line);
    EXPECT_EQ(ask(game, "back"), json({{"quit", true}}));
}

// As a marker would: none can be touched under the exit dialog, the awards page or a scene, which the level
// would come in beneath, nor once a touch has asked for another screen, which would take the place of the
// level.
TEST(Commands, CatchMeEntersOnlyWhereAMarkerCouldBeTouched) {
    const auto askToLeave = [](TestGame& game) {
        game->back();
        game->frames(1);
    };
    const std::pair<const char*, std::function<void(TestGame&)>> covers[] = {
        {"the exit dialog", askToLeave},
        {"a scene",
         [](TestGame& game) {
             selectLevel(game, "BattleStage1");
             game->tap("SSInfo.Enter");
         }},
        {"the awards page",
         [](TestGame& game) {
             game->tap("StageSelect.Achievements"); // Signs in.
             game->tap("StageSelect.Achievements");
             EXPECT_TRUE(game.showing("AchievementsScreen"));
         }},
        {"the main menu asked for",
         [](TestGame& game) { game->press(game->node("StageSelect.MainMenu").stageBounds().centre()); }},
    };
    for (const auto& [cover, open] : covers) {
        SCOPED_TRACE(cover);
        TestGame game(seasonedState());
        game.openMap();
        open(game);
        const json before = ask(game, "tree");
        EXPECT_TRUE(ask(game, "catch-me 1").contains("error"));
        EXPECT_EQ(ask(game, "tree"), before);
    }

    // Once the dialog is answered, the stage is entered, and the next back key asks again.
    TestGame game(seasonedState());
    game.openMap();
    askToLeave(game);
    game->tap("ExitConfirmationMenu.No");
    EXPECT_EQ(ask(game, "catch-me 1"), json::object());
    game.waitForCurtain();
    EXPECT_FALSE(game.showing("ExitConfirmationMenu"));
    game->back();
    game->tap("PauseScreen.ExitStage");
    game.waitForCurtain();
    askToLeave(game);
    EXPECT_TRUE(game.showing("ExitConfirmationMenu"));
}

} // namespace
} // namespace kestrow
