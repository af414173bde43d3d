#include "platform/audio/vorbis_stream.h"
#include "shell/save_notice.h"
#include "support/campaign.h"
#include "support/failing_file_calls.h"
#include "support/failing_writes.h"
#include "support/play_scene.h"

#include <gmock/gmock.h>

#include <fstream>

namespace kestrow {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The symbols of the shell's children from bottom to top, with hidden ones in brackets.
std::vector<std::string> layers(TestGame& game) {
    std::vector<std::string> symbols;
    for (const NodePtr& child : game->node("KestrowMain").children())
        symbols.push_back(child->visible ? child->symbol : "(" + child->symbol + ")");
    return symbols;
}

void go(TestGame& game, std::string_view button) {
    game->tap(button);
    game.waitForCurtain();
}

TEST(StartUp, LeadsThroughLoadingAndBothSplashClipsToTheMenuAndItsMusic) {
    const TempFolder folder;
    Driver game(testAssets(), folder.path(), 1, Console(std::cerr, false));
    game.frames(1);
    EXPECT_EQ(game.node("mcPreloaderBar").area.width, 715);
    game.frames(60);
    for (const auto& [clip, frames] : {std::pair{"PrerollXan", 134}, {"PrerollTovmark", 267}}) {
        EXPECT_EQ(game.node(clip).stageBounds().centre(), (Point{240, 400}));
        game.back();
        game.frames(frames - 2);
        EXPECT_TRUE(game.find(clip));
        EXPECT_FALSE(game.find("MainMenu"));
        game.frames(2);
        EXPECT_FALSE(game.find(clip));
    }
    EXPECT_TRUE(game.find("MainMenu"));
    EXPECT_EQ(game.sounds().front(), "KestrowMainMenu");
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST(Curtain, SwapsAtOneSecondLetsNoTouchThroughBeforeAndLeavesAtTwoAndAHalf) {
    TestGame game;
    game->tap("Options");
    game->tap("Credits");
    game->frames(57);
    EXPECT_THAT(layers(game), ElementsAre("MainMenu", "TransitionIMG", "(OptionsMenu)"));
    game->frames(1);
    EXPECT_THAT(layers(game), ElementsAre("OptionsMenu", "TransitionIMG"));
    EXPECT_EQ(game->node("TransitionIMG.Left").x, -20);
    game->frames(88);
    EXPECT_TRUE(game.showing("TransitionIMG"));
    game->frames(2);
    EXPECT_THAT(layers(game), ElementsAre("OptionsMenu"));
}

TEST(Curtain, AChangeAskedForWhileItOpensRunsItsWholeCourse) {
    for (const int delay : {105, 130, 147}) {
        TestGame game;
        game->tap("Options");
        game->frames(delay);
        game->tap("OptionsMenu.Return");
        game.seconds(1.4);
        EXPECT_EQ(game->node("TransitionIMG.Left").x, -20) << delay;
        game.waitForCurtain();
        EXPECT_THAT(layers(game), ElementsAre("MainMenu")) << delay;
    }
}

TEST(Curtain, TwoRequestsInOneFrameEndOnTheLaterScreen) {
    TestGame game;
    for (const char* button : {"Options", "Credits"}) {
        const Point centre = game->node(button).stageBounds().centre();
        game->press(centre);
        game->release(centre);
    }
    game.waitForCurtain();
    EXPECT_THAT(layers(game), ElementsAre("CreditsMenu"));
}

TEST(BackKey, DoesNothingInTheOptionsAsksOnTheMapAndQuitsFromTheMenu) {
    TestGame game(seasonedState());
    go(game, "Options");
    game->back();
    go(game, "OptionsMenu.Return");
    ASSERT_FALSE(game->quitting());
    game->back();
    EXPECT_TRUE(game->quitting());

    game.restart();
    game.openMap();
    for (const char* answer : {"ExitConfirmationMenu.No", "ExitConfirmationMenu.Yes"}) {
        ASSERT_FALSE(game.showing("ExitConfirmationMenu") || game->quitting());
        game->back();
        game->frames(1);
        game->tap(answer);
    }
    EXPECT_TRUE(game->quitting());
}

// During a change both screens are attached, the incoming one hidden, and a scene covers the map.
TEST(BackKey, WaitsForTheCurtainToOpenAndIsLostOnAScene) {
    TestGame game(seasonedState());
    const auto back = [&] {
        game->back();
        game->frames(1);
        return !game->quitting() && !game.showing("ExitConfirmationMenu");
    };
    game->tap("MainMenu.StartGame");
    EXPECT_TRUE(back());
    game.seconds(1.5);
    EXPECT_TRUE(back());
    game.waitForCurtain();
    game->tap("StageSelect.MainMenu");
    for (const double wait : {0.0, 0.5, 0.6, 1.0}) {
        game.seconds(wait);
        EXPECT_TRUE(back()) << wait;
    }
    game.waitForCurtain();
    EXPECT_TRUE(game.showing("MainMenu"));
    game->back();
    EXPECT_TRUE(game->quitting());

    game.restart();
    game.openMap();
    selectLevel(game, "BattleStage1");
    game->tap("SSInfo.Enter");
    ASSERT_TRUE(scenePlaying(game));
    EXPECT_TRUE(back());
    game.seconds(3);
    EXPECT_TRUE(back());
}

void enterGoldRush(TestGame& game) {
    game.openMap();
    enterLevel(game, "ProspectStage2");
}

void finishGoldRush(TestGame& game) {
    enterGoldRush(game);
    game->tap("StartProspectLevel.ClickHere");
    game->tap("CashinGold");
    game.waitFor("LevelOverMenu.Return");
}

// A control that asks for another screen owns the frame of its touch: a back key that came before the shell
// had served the request would reach the screen that is being left, and pause it, ask over the next screen
// whether to leave the game, or quit. The key comes after the touch, or between press and release where the
// control acts on the press; on the map it may also come first, since the map asks for its dialog a frame
// later.
TEST(BackKey, GoesNowhereOnceAControlHasAskedForAnotherScreenUntilThatScreenIsOpen) {
    enum class Back { First, BeforeRelease, Last };
    const auto nothing = [](TestGame&) {};
    const auto onMap = [](TestGame& game) { game.openMap(); };
    const struct {
        const char* control;
        Back back;
        std::function<void(TestGame&)> reach;
        const char* opens;
    } cases[] = {
        {"MainMenu.StartGame", Back::Last, nothing, "StageSelect"},
        {"MainMenu.Options", Back::Last, nothing, "OptionsMenu"},
        {"MainMenu.Credits", Back::Last, nothing, "CreditsMenu"},
        {"OptionsMenu.Return", Back::Last, [](TestGame& game) { go(game, "Options"); }, "MainMenu"},
        // The reset's dialog stays up over the main menu, where the key quits.
        {"RestConfirmationMenu.Yes", Back::Last,
         [](TestGame& game) {
             go(game, "Options");
             game->tap("ResetData");
             go(game, "OptionsMenu.Return");
         },
         "MainMenu"},
        {"StageSelect.MainMenu", Back::BeforeRelease, onMap, "MainMenu"},
        {"StageSelect.MainMenu", Back::First, onMap, "MainMenu"},
        {"SSInfo.Enter", Back::BeforeRelease,
         [](TestGame& game) {
             game.openMap();
             selectLevel(game, "Stage1");
         },
         "TestScene"},
        // A scene is no change of screen, and covers the map, which the key does not reach.
        {"SSInfo.Enter", Back::BeforeRelease,
         [](TestGame& game) {
             game.openMap();
             selectLevel(game, "PicStage5");
         },
         "CutsceneTown2"},
        {"PauseScreen.ExitStage", Back::BeforeRelease,
         [](TestGame& game) {
             enterGoldRush(game);
             game->back();
         },
         "StageSelect"},
        {"LevelOverMenu.Return", Back::Last, finishGoldRush, "StageSelect"},
        {"LevelOverMenu.TryAgain", Back::BeforeRelease, finishGoldRush, "StartProspectLevel"},
    };
    for (const auto& [control, back, reach, opens] : cases) {
        SCOPED_TRACE(std::string(control) + " with the key " + std::to_string(static_cast<int>(back)));
        TestGame game(openWorld());
        reach(game);
        const Point point = game->node(control).stageBounds().centre();
        for (const Back moment : {Back::First, Back::BeforeRelease, Back::Last}) {
            if (moment == back)
                game->back();
            if (moment == Back::First)
                game->press(point);
            else if (moment == Back::BeforeRelease)
                game->release(point);
        }
        for (const double wait : {1.0 / FramesPerSecond, 3.0}) {
            game.seconds(wait);
            EXPECT_FALSE(game->quitting());
            if (game->quitting())
                break;
            EXPECT_FALSE(game.showing("ExitConfirmationMenu")) << wait;
            EXPECT_FALSE(game.showing("PauseScreen")) << wait;
        }
        EXPECT_TRUE(game->quitting() || game.showing(opens));
    }
}

// The map asks for its dialog when the key finds nothing open, and the dialog comes at the end of the frame:
// a touch in that frame that opens something on the map keeps it, alone, for the next key to close. The
// awards page opens on the release, over the whole game.
TEST(BackKey, OpensNoExitDialogOverWhatATouchOpenedInItsFrame) {
    enum class Back { First, BeforeRelease };
    const struct {
        const char* control;
        Back back;
        const char* opens;
    } cases[] = {
        {"StageSelect.GotoStore", Back::First, "StoreMenu"},
        {"StageSelect.OpenTeamSelect", Back::First, "CharacterCaredSelectMenu"},
        {"StageSelectMap.Stage1", Back::First, "SSInfo"},
        {"StageSelect.Achievements", Back::First, "AchievementsScreen"},
        {"StageSelect.Achievements", Back::BeforeRelease, "AchievementsScreen"},
    };
    for (const auto& [control, back, opens] : cases) {
        SCOPED_TRACE(std::string(control) + (back == Back::First ? ", the key first" : ", the key between"));
        TestGame game(openWorld());
        game.openMap();
        game.seconds(10);                      // For the banners to leave.
        game->tap("StageSelect.Achievements"); // Signs in.
        game->frames(1);
        const Point point = game->node(control).stageBounds().centre();
        if (back == Back::First)
            game->back();
        game->press(point);
        if (back == Back::BeforeRelease)
            game->back();
        game->release(point);
        game.seconds(1);
        EXPECT_FALSE(game.showing("ExitConfirmationMenu"));
        EXPECT_TRUE(game.showing(opens));
        game->back();
        game.seconds(1);
        EXPECT_FALSE(game.showing(opens));
        EXPECT_FALSE(game.showing("ExitConfirmationMenu"));
    }
}

TEST(Music, ResumesOnEveryMenuFromWhereItStoppedAndThenStartsOver) {
    const double length = VorbisStream(testAssets().sound("KestrowMainMenu")).length() / 1000;
    TestGame game;
    go(game, "Credits");
    game.seconds(20);
    game->sounds();
    game->setActive(true);
    game->setActive(false);
    game.seconds(length);
    EXPECT_THAT(game->sounds(), IsEmpty());
    game->setActive(true);
    EXPECT_THAT(game->sounds(), ElementsAre("KestrowMainMenu"));
    game.seconds(length - 24);
    EXPECT_THAT(game->sounds(), IsEmpty());
    game.seconds(3);
    EXPECT_THAT(game->sounds(), ElementsAre("KestrowMainMenu"));
}

TEST(DataReset, NeedsAYesAndThenLeavesANewGameOnDiskAndTheMenuInView) {
    GameState save{.TotalGold = 500, .LevelDiamondArray = {3, 2}};
    save.purchased(Upgrade::CPPlus1) = true;
    TestGame game(save);
    go(game, "Options");
    game->tap("ResetData");
    EXPECT_EQ(game->node("RestConfirmationMenu").stageBounds().centre(), (Point{240, 400}));
    game->tap("RestConfirmationMenu.No");
    EXPECT_EQ(game.state().TotalGold, 500);

    game->sounds();
    game->tap("ResetData");
    go(game, "RestConfirmationMenu.Yes");
    EXPECT_THAT(layers(game), ElementsAre("MainMenu"));
    EXPECT_THAT(game->sounds(), ElementsAre("KestrowMainMenu"));
    for (const GameState& state : {game.state(), game.stored()}) {
        EXPECT_EQ(state.TotalGold, 0);
        EXPECT_EQ(state.LevelDiamondArray[0], 0);
        EXPECT_FALSE(state.purchased(Upgrade::CPPlus1));
    }
}

TEST(DataReset, ItsDialogStaysUsableOverTheNextScreen) {
    TestGame game(GameState{.TotalGold = 500});
    go(game, "Options");
    game->tap("ResetData");
    go(game, "OptionsMenu.Return");
    go(game, "RestConfirmationMenu.Yes");
    EXPECT_EQ(game.state().TotalGold, 0);
    EXPECT_THAT(layers(game), ElementsAre("MainMenu"));
}

TEST(DataReset, ItsDialogDoesNotFollowIntoALevel) {
    TestGame game(openWorld());
    go(game, "Options");
    game->tap("ResetData");
    go(game, "OptionsMenu.Return");
    game.openMap();
    ASSERT_TRUE(game.showing("RestConfirmationMenu"));
    // The dialog covers the middle of the map, so the marker is first dragged out from under it.
    game.drag({460, 420}, {460, 760});
    game->tap("BattleStage1");
    go(game, "SSInfo.Enter");
    ASSERT_TRUE(game.showing("BattleGame"));
    EXPECT_FALSE(game.showing("RestConfirmationMenu"));
}

TEST(SignIn, TheIconSignsInAndOutAndTheAnswerComesLater) {
    TestGame game;
    const Point icon = game->node("MainMenu.GPGIcon").stageBounds().centre();
    game->press(icon);
    game->release(icon);
    EXPECT_EQ(game.text("InOutText"), "To Sign In");
    game->frames(1);
    EXPECT_EQ(game.text("InOutText"), "In");
    EXPECT_EQ(game->node("GPGIcon.GPGIcon").alpha, 1);
    game->tapAt(icon);
    EXPECT_EQ(game.text("SignedText"), "Tap Here");
    EXPECT_EQ(game->node("GPGIcon.GPGIcon").alpha, 0.5);
}

TEST(Banner, ShowsOnceForTenSecondsAndClosingTheGameKeepsWhatItPaid) {
    GameState save;
    save.raise(Award::GoldCollected, 15000);
    TestGame game(save);
    game.seconds(4.9);
    const Rect box = game->node("AwardNotification").stageBounds();
    EXPECT_NEAR(box.y, 0, 0.01);
    EXPECT_EQ(box.right(), 480);
    game.seconds(4.9);
    EXPECT_THAT(layers(game), Contains("AwardNotification"));
    game.seconds(0.3);
    EXPECT_FALSE(game.showing("AwardNotification"));

    EXPECT_EQ(game.stored().TotalDiamonds, 0);
    game.restart();
    EXPECT_EQ(game.stored().TotalDiamonds, 4);
    EXPECT_FALSE(game.showing("AwardNotification"));
}

// Play goes on under it: the store's tabs hang just below it.
TEST(SaveNotice, SaysOnceForEachRunOfFailedSavesWhyAndThenThatAllIsSavedAgain) {
    GameState save = seasonedState();
    save.TotalGold = 5000;
    TestGame game(save);
    game.openMap();
    game->tap("GotoStore");
    const auto buy = [&](std::optional<int> failure) {
        std::optional<FailingWrites> failing;
        if (failure)
            failing.emplace(FailingWrites::Call::Write, *failure);
        game->tap("StoreMenu.Health1");
        game->tap("StoreBG.Purchase");
    };
    buy(ENOSPC);
    game->frames(1);
    ASSERT_TRUE(game.showing("SaveNotice"));
    EXPECT_TRUE(game.showing("SaveNotice.Unsaved"));
    EXPECT_EQ(game.text("SaveNotice.Title"), "Progress Not Saved");
    EXPECT_EQ(game.text("SaveNotice.Words"), "The disk is full. The game will try again.");
    game.seconds(4);
    EXPECT_EQ(game->node("SaveNotice").stageBounds().centre().x, 240);
    game->tap("CharTab");
    EXPECT_TRUE(game.showing("CPPlus1"));
    game->tap("ItemTab");
    buy(ENOSPC);
    game.seconds(7);
    EXPECT_FALSE(game.showing("SaveNotice"));
    buy(EROFS);
    game.seconds(1);
    EXPECT_FALSE(game.showing("SaveNotice")) << "the same run of failures";
    EXPECT_EQ(game.stored().HealthItemsArray[0], 0);

    buy(std::nullopt);
    game->frames(1);
    ASSERT_TRUE(game.showing("SaveNotice"));
    EXPECT_TRUE(game.showing("SaveNotice.Saved"));
    EXPECT_EQ(game.text("SaveNotice.Title"), "Progress Saved");
    EXPECT_EQ(game.stored().HealthItemsArray[0], 4);
    buy(EIO);
    game->frames(1);
    EXPECT_EQ(game.text("SaveNotice.Words"), "The save could not be written. The game will try again.");
    EXPECT_THAT(game.warnings(), testing::HasSubstr("could not save"));
}

// The screen that a change brings in is laid on top, and would hide the sign from a player who leaves at
// once, while the flushes that fail there belong to the same run and bring no other.
TEST(SaveNotice, StaysAboveTheScreenThatALevelLeavesFor) {
    TestGame game(openWorld());
    const FailingWrites full(FailingWrites::Call::Write, ENOSPC);
    finishGoldRush(game);
    ASSERT_TRUE(game.showing("SaveNotice.Unsaved"));
    game->tap("LevelOverMenu.Return");
    game.waitForCurtain();
    const std::vector<std::string> shown = layers(game);
    const auto at = [&](const std::string& symbol) {
        return std::ranges::find(shown, symbol) - shown.begin();
    };
    ASSERT_LT(at("SaveNotice"), std::ssize(shown));
    EXPECT_GT(at("SaveNotice"), at("StageSelect"));
}

// The achievements kept beside the save are progress too, and are written as the map reports them on entry.
// Where only they fail, the sign says so, and not that the save failed.
TEST(SaveNotice, SaysSoWhenTheAchievementsCannotBeWritten) {
    GameState save = seasonedState();
    save.TotalGold = 5000;
    save.AwardCounterArray[static_cast<std::size_t>(Award::MenuItemsClicked)] = 3;
    TestGame game(save);
    {
        const FailingFileCalls full(FailingFileCalls::Call::Write, "achievements.txt.new", ENOSPC);
        game.openMap();
        game->frames(1);
        ASSERT_TRUE(game.showing("SaveNotice.Unsaved"));
        EXPECT_EQ(game.text("SaveNotice.Words"),
                  "The disk is full: your achievements are not saved. The game will try again.");
        EXPECT_FALSE(game->context().savedata1.failing()) << "the save itself went through";
        // Now the save fails too, which is news.
        game.seconds(12);
        const FailingWrites saveFull(FailingWrites::Call::Write, ENOSPC);
        for (const char* control : {"GotoStore", "StoreMenu.Health1", "StoreBG.Purchase"})
            game->tap(control);
        game->frames(1);
        ASSERT_TRUE(game.showing("SaveNotice.Unsaved"));
        EXPECT_EQ(game.text("SaveNotice.Words"), "The disk is full. The game will try again.");
    }
    // The save goes through, and the achievements wait for the map's next report.
    game.seconds(12);
    game->tap("StoreBG.Purchase");
    game->frames(1);
    ASSERT_TRUE(game.showing("SaveNotice.Unsaved"));
    EXPECT_EQ(game.text("SaveNotice.Words"),
              "The disk is full: your achievements are not saved. The game will try again.");
    game->back();
    game.seconds(12);
    go(game, "StageSelect.MainMenu");
    go(game, "StartGame");
    ASSERT_TRUE(game.showing("SaveNotice.Saved"));
    EXPECT_EQ(game.text("SaveNotice.Title"), "Progress Saved");
}

// The closing scene comes in over the map as the map's first flush fails, and would hide the sign as the next
// screen would.
TEST(SaveNotice, StaysAboveTheClosingScene) {
    GameState save = openWorld();
    save.BattleStoryLevelDiamondArray[19] = 3;
    TestGame game(save);
    const FailingWrites full(FailingWrites::Call::Write, ENOSPC);
    game->tap("StartGame");
    game.waitFor("CutsceneCliff2");
    game.waitFor("SaveNotice.Unsaved");
    for (int second = 0; second < 4; ++second) {
        const std::vector<std::string> shown = layers(game);
        EXPECT_EQ(shown.back(), "SaveNotice") << testing::PrintToString(shown);
        game.seconds(1);
    }
}

// What the exit dialog says as it opens over the map, which it then leaves.
std::string askToLeave(TestGame& game) {
    game->back();
    game->frames(1);
    std::string words = game.text("ExitConfirmationMenu.Words");
    game->tap("ExitConfirmationMenu.No");
    return words;
}

// Leaving loses what only memory holds, so the dialog flushes as it opens, says so while that flush fails,
// and promises again once one goes through.
TEST(SaveNotice, TheExitDialogPromisesNoSaveThatFailed) {
    GameState save = seasonedState();
    save.TotalGold = 5000;
    TestGame game(save);
    game.openMap();
    const auto askToLeave = [&] { return kestrow::askToLeave(game); };
    EXPECT_THAT(askToLeave(), testing::StartsWith("Your progress is saved."));
    const auto buy = [&] {
        game->tap("GotoStore");
        game->tap("StoreMenu.Health1");
        game->tap("StoreBG.Purchase");
        game->back();
        game->frames(1);
    };
    {
        const FailingWrites full(FailingWrites::Call::Write, ENOSPC);
        buy();
        ASSERT_FALSE(game.showing("StoreMenu"));
        EXPECT_THAT(askToLeave(), testing::HasSubstr("could not be saved"));
    }
    // Room again: the dialog's own flush keeps the tonic, so its promise holds.
    EXPECT_EQ(game.stored().HealthItemsArray[0], 0);
    EXPECT_THAT(askToLeave(), testing::StartsWith("Your progress is saved."));
    EXPECT_GT(game.state().HealthItemsArray[0], 0);
    EXPECT_EQ(game.stored().HealthItemsArray[0], game.state().HealthItemsArray[0]);
    // The disk fills after the last flush went through: the flush on the way out would fail as well.
    {
        const FailingWrites full(FailingWrites::Call::Write, ENOSPC);
        EXPECT_THAT(askToLeave(), testing::HasSubstr("could not be saved"));
    }
    EXPECT_THAT(askToLeave(), testing::StartsWith("Your progress is saved."));
}

// The achievements are progress too: the dialog says what the sign says of them, and its flush tries them
// again.
TEST(SaveNotice, TheExitDialogPromisesNoAchievementsThatWereNotKept) {
    namespace fs = std::filesystem;
    struct Case {
        std::string what;
        std::function<std::shared_ptr<void>(const fs::path& folder)> fault;
    };
    const std::vector<Case> cases{
        {"a folder at the name of their draft",
         [](const fs::path& folder) {
             fs::create_directory(folder / "achievements.txt.new");
             return std::shared_ptr<void>(nullptr,
                                          [folder](void*) { fs::remove(folder / "achievements.txt.new"); });
         }},
        {"a file that cannot be read",
         [](const fs::path&) {
             return std::make_shared<FailingFileCalls>(FailingFileCalls::Call::Read, "achievements.txt", EIO);
         }},
    };
    GameState save = seasonedState();
    save.AwardCounterArray[static_cast<std::size_t>(Award::MenuItemsClicked)] = 3;
    for (const auto& [what, fault] : cases) {
        SCOPED_TRACE(what);
        TestGame game(save);
        const fs::path file = game.saveFolder() / "achievements.txt";
        std::ofstream(file) << "award4 1\n";
        std::shared_ptr<void> failing = fault(game.saveFolder());
        game.restart();
        game.openMap();
        game->frames(1);
        EXPECT_TRUE(game.showing("SaveNotice.Unsaved"));
        EXPECT_EQ(game.text("SaveNotice.Words"),
                  "Your achievements could not be saved. The game will try again.");
        EXPECT_FALSE(game->context().savedata1.failing()) << "the save itself went through";
        EXPECT_THAT(askToLeave(game), testing::StartsWith("Your latest achievements could not be saved."));
        failing.reset();
        EXPECT_THAT(askToLeave(game), testing::StartsWith("Your progress is saved."));
        std::ifstream in(file);
        const std::string kept{std::istreambuf_iterator<char>(in), {}};
        EXPECT_THAT(kept, testing::HasSubstr("award4 1\n"));
        EXPECT_THAT(kept, testing::HasSubstr("award13 0.006"));
    }
}

// The damage is found as the save is read, before the main menu; the notice stands over the menu until it is
// read, and keeps the menu's controls from a touch until then.
TEST(DamageNotice, SaysBeforePlayGoesOnWhatWasKeptAndWhereTheFileAsFoundLies) {
    namespace fs = std::filesystem;
    const auto keep = [](std::string& bytes, std::string_view key) { bytes[bytes.find(key) - 1] = '\x7f'; };
    const struct {
        const char* what;
        std::function<void(std::string&)> harm;
        std::string kept; // What the notice says; none where it does not come up.
        int gold;
    } cases[] = {
        {"one row", [&](std::string& bytes) { keep(bytes, "totaldiamonds"); },
         "Most of it could still be read: 11 of the 12 parts of your progress are kept. Starting over: your "
         "diamonds.",
         900},
        {"three rows",
         [&](std::string& bytes) {
             for (const char* key : {"totalgold", "totaldiamonds", "cpplus1purchased"})
                 keep(bytes, key);
         },
         "Most of it could still be read: 9 of the 12 parts of your progress are kept. Starting over: your "
         "gold, your diamonds and upgrades.",
         0},
        {"no database", [](std::string& bytes) { bytes = "Dear Hattie, the peaches are coming along."; },
         "Nothing in it could be read, so this is a new game.", 0},
        {"cut short", [](std::string& bytes) { bytes.resize(60); },
         "Nothing in it could be read, so this is a new game.", 0},
        {"empty", [](std::string& bytes) { bytes.clear(); }, "", 0},
        {"sound", [](std::string&) {}, "", 900},
    };
    for (const auto& [what, harm, kept, gold] : cases) {
        SCOPED_TRACE(what);
        const TempFolder folder;
        GameState save = seasonedState();
        save.TotalGold = 900;
        save.TotalDiamonds = 30;
        writeSave(folder.path(), save);
        const fs::path file = folder.path() / "KestrowSave1.db";
        std::string bytes;
        {
            std::ifstream in(file, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        harm(bytes);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

        std::ostringstream log;
        Driver game(testAssets(), folder.path(), 1, Console(log, false));
        game.frames(600);
        ASSERT_TRUE(game.find("MainMenu"));
        if (kept.empty()) {
            EXPECT_FALSE(game.find("DamageNotice"));
            continue;
        }
        ASSERT_TRUE(game.find("DamageNotice"));
        EXPECT_EQ(game.context().stage.root().children().back()->symbol, "KestrowMain");
        EXPECT_EQ(game.node("KestrowMain").children().back()->symbol, "DamageNotice")
            << "above the sign-in offer";
        EXPECT_EQ(game.node("DamageNotice.Kept").text(), kept);
        EXPECT_EQ(game.node("DamageNotice.Where").text(),
                  "The damaged file is kept as it was found, in " + file.string() + ".damaged-1");
        EXPECT_EQ(game.context().state.TotalGold, gold);

        game.tap("MainMenu.Options");
        game.frames(200);
        EXPECT_TRUE(game.find("DamageNotice")) << "the menu takes no touch under it";
        EXPECT_FALSE(game.find("OptionsMenu"));
        game.back();
        game.frames(1);
        EXPECT_FALSE(game.find("DamageNotice"));
        EXPECT_FALSE(game.quitting()) << "the back key closes the notice, and leaves the menu";
        game.back();
        EXPECT_TRUE(game.quitting());
    }
}

// It counts and names what the player sees, however many keys of the save hold each thing, and not the keys
// that hold nothing that the player sees.
TEST(DamageNotice, CountsAndNamesWhatThePlayerSees) {
    std::vector<std::string> upgrades(UpgradeSaveKeys.begin(), UpgradeSaveKeys.end());
    std::vector<std::string> everything = upgrades;
    for (const char* key :
         {"totalgold", "totaldiamonds", "leveldiamondarray", "pictorialleveldiamondarray",
          "prospectorleveldiamondarray", "pursuitleveldiamondarray", "battlenormalleveldiamondarray",
          "characterlevelarray", "attackitemsarray", "itemusedarray", "awardcounterarray",
          "upgradepurchasenotificationused", "vantre1storycomplete"})
        everything.emplace_back(key);
    std::vector<std::string> most = everything;
    most.erase(most.begin(), most.begin() + UpgradeCount + 2);
    std::vector<std::string> allButGold = everything;
    std::erase(allButGold, "totalgold");
    const struct {
        std::vector<std::string> lost;
        std::string kept;
        bool mayBeOlder = false;
    } cases[] = {
        {upgrades, "Most of it could still be read: 11 of the 12 parts of your progress are kept. Starting "
                   "over: upgrades."},
        {{"awardnotificationused", "menupromptcount", "awardcompletionarray"},
         "Most of it could still be read: 10 of the 12 parts of your progress are kept. Starting over: "
         "awards and the map's notes."},
        {{"levelsplayed", "upgradearray", "pursuitleveldiamondarray", "itemsarray", "itemusedarray",
          "itemupgradearray"},
         "Some of it was damaged, but all of your progress in it is kept."},
        {{}, "Some of it was damaged, but all of your progress in it is kept."},
        {most,
         "Some of it could still be read: 3 of the 12 parts of your progress are kept. Starting over: "
         "River Rush levels, Signs levels, Gold Rush levels, Showdown battles, your team, tonics, awards, "
         "the map's notes and the story."},
        {allButGold,
         "Some of it could still be read: 1 of the 12 parts of your progress is kept. Starting "
         "over: your diamonds, River Rush levels, Signs levels, Gold Rush levels, Showdown battles, "
         "your team, tonics, upgrades, awards, the map's notes and the story."},
        {everything, "None of your progress in it could be read, so it all starts over."},
        // Where the table is older than its index, all that was read may still be older than the last play.
        {{},
         "Some of it was damaged. All that could be read is kept, but some of it may be older than your last "
         "play.",
         true},
        {upgrades,
         "Most of it could still be read: 11 of the 12 parts of your progress are kept, though some of what "
         "is "
         "kept may be older than your last play. Starting over: upgrades.",
         true},
        {everything, "None of your progress in it could be read, so it all starts over.", true},
    };
    for (const auto& [lost, kept, mayBeOlder] : cases) {
        SCOPED_TRACE(kept);
        EXPECT_EQ(DamageNotice::whatWasKept({.lost = lost, .copy = {}, .mayBeOlder = mayBeOlder}), kept);
    }
    EXPECT_EQ(DamageNotice::whatWasKept({.newGame = true, .lost = {}, .copy = {}}),
              "Nothing in it could be read, so this is a new game.");
}

// Tapping it away leaves the menu as it was.
TEST(DamageNotice, GoOnLeavesTheMenuToPlayOn) {
    const TempFolder folder;
    std::ofstream(folder.path() / "KestrowSave1.db") << "not a save";
    Driver game(testAssets(), folder.path(), 1, Console(std::cerr, false));
    game.frames(600);
    game.tap("DamageNotice.GoOn");
    EXPECT_FALSE(game.find("DamageNotice"));
    game.tap("GPGNotice.No");
    game.tap("MainMenu.Options");
    game.frames(200);
    EXPECT_TRUE(game.find("OptionsMenu"));
}

} // namespace
} // namespace kestrow
