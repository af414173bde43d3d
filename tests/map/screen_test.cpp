#include "map/info_box.h"
#include "support/campaign.h"

#include <gmock/gmock.h>

namespace kestrow {
namespace {

// The info box's slots or pips from left to right: '#' full, '/' half, '.' empty.
std::string row(TestGame& game, const std::string& stem, int length) {
    std::string marks;
    for (int place = 1; place <= length; ++place) {
        const std::string path = "SSInfo." + stem + std::to_string(place);
        marks += game.showing(path + ".Empty") ? '.' : game.showing(path + ".EmptyHalf") ? '/' : '#';
    }
    return marks;
}

TEST(MapDrag, FollowsTheFingerAndSpringsBackOnlyOnRelease) {
    TestGame game(seasonedState());
    game.openMap();
    const Node& world = game->node("StageSelectMap");
    EXPECT_EQ(world.position(), (Point{-600, -200}));
    game->tap("BattleStage1");
    const Node& box = game->node("SSInfo");
    const Point boxOnMap = box.position() - world.position();

    game->press({400, 300});
    game->move({370, 550});
    game->frames(3);
    EXPECT_EQ(world.position(), (Point{-630, 50}));
    game->release({370, 550});
    game->move({100, 100});
    game->frames(1);
    EXPECT_EQ(world.position(), (Point{-630, 0}));
    EXPECT_EQ(box.position() - world.position(), boxOnMap);

    // The legend lets the finger through.
    for (int pull = 0; pull < 6; ++pull)
        game.drag({270, 750}, {10, 100});
    EXPECT_EQ(world.stageBounds().right(), StageWidth);
    EXPECT_EQ(world.stageBounds().bottom(), StageHeight);
}

TEST(InfoBox, TellsOfTheLevelLastPressed) {
    GameState save = openWorld();
    save.BattleStoryLevelDiamondArray[14] = 3;
    save.BattleNormalLevelDiamondArray[5] = 1;
    save.ProspectorLevelDiamondArray[9] = 2;
    TestGame game(save);
    game.openMap();
    const struct {
        const char *marker, *title, *name, *difficulty, *diamonds, *sound;
    } cases[] = {
        {"BattleStage15", "Showdown", "Bucyrus", "#####.", "###.", "ShowdownSFX"},
        {"PicStage9", "Signs", "Westmere", "/.....", "....", "SignsMarkerSFX"},
        {"ProspectStage10", "Gold Rush", "Atka", "###/..", "##..", "GoldRushSFX"},
        {"BattleStageRandom6", "Showdown", "Flora Dale", "##/...", "#...", "ShowdownSFX"},
        {"Stage8", "River Rush", "York Springs", "##....", "....", "RiverRushMarkerSFX"},
    };
    std::string previous = "BattleStage1";
    for (const auto& [marker, title, name, difficulty, diamonds, sound] : cases) {
        SCOPED_TRACE(marker);
        game->sounds();
        selectLevel(game, marker);
        EXPECT_EQ(game.text("SSInfo.StageTitle"), title);
        EXPECT_EQ(game.text("SSInfo.StageName"), name);
        EXPECT_EQ(row(game, "B", 6), difficulty);
        EXPECT_EQ(row(game, "D", 4), diamonds);
        for (int pip = 0; pip < 3; ++pip)
            EXPECT_EQ(game.showing(std::string(marker) + ".Diamond" + std::to_string(pip + 1)),
                      diamonds[pip] == '#');
        EXPECT_THAT(game->sounds(), testing::ElementsAre(sound));
        EXPECT_FALSE(game.showing(std::exchange(previous, marker) + ".Highlight"));
    }
}

TEST(InfoBox, StandsWhereThereIsRoom) {
    const struct {
        Point marker;
        Point box;
        double width = 200;
        double height = 100;
    } cases[] = {
        {{216, 116}, {1, 1}},               // Left and above.
        {{215, 115}, {115, 180}},           // Room on neither side, and none above.
        {{214, 300}, {279, 185}},           // Right.
        {{400, 400}, {185, 390}, 200, 400}, // Room neither above nor below.
    };
    for (const auto& [marker, box, width, height] : cases)
        EXPECT_EQ(map::SSInfoLocation({marker.x, marker.y, 50, 50}, width, height), box) << marker.x;
}

// The box of Gold Rush 8, with the map in its far corner, puts CloseInfo over Achievements, which acts on
// release; a drag may end over it too. Neither finger pressed Achievements, so neither signs in.
TEST(MapTouch, AControlThatActsOnReleaseHearsOnlyTheFingerThatPressedIt) {
    GameState save = openWorld();
    save.ProspectorLevelDiamondArray.fill(1);
    TestGame game(save);
    game.openMap();
    game.drag({420, 600}, {60, 200});
    game.drag({420, 600}, {60, 200});
    ASSERT_EQ(game->node("StageSelectMap").position(), (Point{-1320, -1000}));
    game->tap("ProspectStage8");
    const Rect close = game->node("SSInfo.CloseInfo").stageBounds();
    ASSERT_TRUE(close.overlaps(game->node("Achievements").stageBounds()));

    const auto signingIn = [&] { return game.text("Achievements.SignInText").empty(); };
    game->tap("SSInfo.CloseInfo");
    EXPECT_GT(game->node("SSInfo").x, StageWidth);
    EXPECT_FALSE(signingIn());
    game.drag({200, 400}, game->node("Achievements").stageBounds().centre());
    EXPECT_FALSE(signingIn());
    game->tap("Achievements");
    EXPECT_TRUE(signingIn());
}

// The button-up of a touch held while the window loses focus goes elsewhere: the drag ends there, and a
// button held then is not chosen.
TEST(MapTouch, LosingFocusEndsTheDragAndChoosesNoButton) {
    TestGame game(seasonedState());
    game.openMap();
    const Node& world = game->node("StageSelectMap");
    game->press({400, 300});
    game->move({370, 550});
    game->frames(3);
    game->setActive(false);
    game->move({100, 100});
    game->frames(1);
    game->setActive(true);
    game->frames(1);
    EXPECT_EQ(world.position(), (Point{-630, 0}));

    const Point button = game->node("Achievements").stageBounds().centre();
    game->press(button);
    game->setActive(false);
    game->setActive(true);
    game->release(button);
    game->frames(1);
    EXPECT_FALSE(game.text("Achievements.SignInText").empty());
    game->tap("Achievements");
    EXPECT_TRUE(game.text("Achievements.SignInText").empty());
}

TEST(MapBackKey, ClosesWhatIsOpenBeforeItAsksToExit) {
    TestGame game(seasonedState());
    game.openMap();
    const auto back = [&] {
        game->back();
        game->frames(1);
    };
    for (const char* control : {"BattleStage1", "GotoStore", "OpenTeamSelect"})
        game->tap(control);
    ASSERT_TRUE(game.showing("StoreMenu") && game.showing("CharacterCaredSelectMenu"));
    back();
    EXPECT_FALSE(game.showing("StoreMenu") || game.showing("CharacterCaredSelectMenu"));
    EXPECT_FALSE(game.showing("SSInfo"));
    EXPECT_TRUE(game.showing("BattleStage1.Highlight"));

    game->tap("BattleStage1");
    game->tap("CloseInfo");
    EXPECT_GT(game->node("SSInfo").x, StageWidth);
    EXPECT_FALSE(game.showing("BattleStage1.Highlight"));
    back();
    EXPECT_FALSE(game.showing("ExitConfirmationMenu"));
    back();
    EXPECT_TRUE(game.showing("ExitConfirmationMenu"));
}

// Whatever was open as the map went, the map that comes back has nothing of its own open: the back key asks
// to leave the game at once, and the store and the team menu open on their first page with no notice in them.
TEST(MapReturn, BringsBackNothingThatWasOpen) {
    const auto tapAll = [](std::initializer_list<const char*> paths) {
        return [paths](TestGame& game) {
            for (const char* path : paths)
                game->tap(path);
        };
    };
    const auto back = [](TestGame& game) {
        game->back();
        game->frames(1);
    };
    const auto byTheMainMenu = [](TestGame& game) {
        game->tap("StageSelect.MainMenu");
        game.waitForCurtain();
        game.openMap();
    };
    const auto byCatchMe = [&](TestGame& game) {
        game->enterCatchMe(1);
        game.waitForCurtain();
        back(game);
        game->tap("PauseScreen.ExitStage");
        game.waitForCurtain();
    };
    const struct {
        const char* what;
        std::function<void(TestGame&)> open;
        std::function<void(TestGame&)> away;
    } cases[] = {
        {"a box, by the main menu", tapAll({"Stage1"}), byTheMainMenu},
        {"a box closed by its button", tapAll({"Stage1", "CloseInfo"}), byTheMainMenu},
        {"a box, by a level", tapAll({"PicStage1"}), byCatchMe},
        {"the store, with a notice and on its awards",
         [&](TestGame& game) {
             tapAll({"GotoStore", "StoreMenu.Health1", "StoreBG.Purchase"})(game);
             ASSERT_TRUE(game.showing("StoreLackofFundsNotice"));
             game->tap("StoreMenu.AwardsTab");
         },
         byTheMainMenu},
        {"the store put away on its awards",
         [&](TestGame& game) {
             tapAll({"GotoStore", "StoreMenu.AwardsTab"})(game);
             back(game);
         },
         byCatchMe},
        {"the team menu put away with a notice",
         [&](TestGame& game) {
             tapAll({"OpenTeamSelect", "PurchaseUpgrade"})(game);
             ASSERT_TRUE(game.showing("TeamUpgradeLackofDiamondsNotice"));
             back(game);
         },
         byCatchMe},
    };
    for (const auto& [what, open, away] : cases) {
        SCOPED_TRACE(what);
        TestGame game(openWorld());
        game.openMap();
        open(game);
        away(game);
        ASSERT_TRUE(game.showing("StageSelect"));
        for (const char* overlay : {"SSInfo", "StoreMenu", "CharacterCaredSelectMenu"})
            EXPECT_FALSE(game.showing(overlay)) << overlay;
        back(game);
        EXPECT_TRUE(game.showing("ExitConfirmationMenu"));
        back(game);

        game->tap("GotoStore");
        EXPECT_TRUE(game.showing("StoreMenu.ItemTab.Open"));
        EXPECT_FALSE(game.showing("StoreMenu.AwardsTab.Open"));
        EXPECT_FALSE(game.showing("StoreLackofFundsNotice"));
        back(game);
        game->tap("OpenTeamSelect");
        EXPECT_FALSE(game.showing("TeamUpgradeLackofDiamondsNotice"));
    }
}

TEST(Notices, APromptStaysUntilItIsPressedAndThenNeverReturns) {
    const struct {
        double before;
        const char *prompt, *control;
        double after;
    } cases[] = {
        {PromptStep::Nothing, "MapWelcomeScreen", "Continue", PromptStep::WelcomeSeen},
        {PromptStep::Crowdfunding, "AlphaCrowdfundingNotice", "Banner", PromptStep::CrowdfundingSeen},
        {PromptStep::Crowdfunding, "AlphaCrowdfundingNotice", "Words", PromptStep::CrowdfundingSeen}};
    for (const auto& [before, prompt, control, after] : cases) {
        SCOPED_TRACE(control);
        TestGame game(GameState{.MenuPromptCount = before});
        game.openMap();
        game->tap(std::string(prompt) + "." + control);
        EXPECT_GT(game->node(prompt).x, StageWidth);
        EXPECT_EQ(game.stored().MenuPromptCount, after);
        game.restart();
        game.openMap();
        EXPECT_FALSE(game.showing(prompt));
    }
}

TEST(Notices, ThoseEarnedComeUpOnceAndCloseTogether) {
    const auto shown = [](TestGame& game) {
        return std::vector{game.showing("BadgeAwardNotificationMenu"),
                           game.showing("CharacterUpgradeNotificationMenu"), game.showing("EnjoyingTheGame")};
    };
    const std::vector none(3, false);
    GameState save{
        .BattleStoryLevelDiamondArray = {1}, .MenuPromptCount = PromptStep::WelcomeSeen, .LevelsPlayed = 4};
    TestGame early(save);
    early.openMap();
    EXPECT_EQ(shown(early), none);

    save.BattleStoryLevelDiamondArray[0] = 2;
    save.BattleNormalLevelDiamondArray[0] = 1;
    save.LevelsPlayed = 5;
    TestGame game(save);
    game.openMap();
    EXPECT_EQ(shown(game), std::vector(3, true));
    EXPECT_EQ(game.stored().LevelsPlayed, 0);
    game->tap("Continue");
    EXPECT_EQ(shown(game), none);
    game.restart();
    game.openMap();
    EXPECT_EQ(shown(game), none);
}

} // namespace
} // namespace kestrow
