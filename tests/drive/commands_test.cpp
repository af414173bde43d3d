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
          "shot /no/such/folder/a.png", "\xff"})
        EXPECT_TRUE(ask(game, line).contains("error")) << line;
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
