#include "drive/commands.h"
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

} // namespace
} // namespace kestrow
