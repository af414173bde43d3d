/*
 * Drives a whole test game by presses, drags and the back key, then checks what the map, its info
 * box, the overlays and the notices show, where they stand and what is stored. Tests build a game
 * from a saved state, open the map and reach nodes by their paths. Small helpers turn what is
 * showing into strings, so that a look can be kept and compared after the map has gone and come
 * back. Where the rows of a table each build a game, no row leans on another; the info box rows
 * share one, and there the order counts.
 */
#include "map/info_box.h"
#include "platform/numbers.h"
#include "support/campaign.h"

#include <gmock/gmock.h>

namespace kestrow {
namespace {

// The info box's slots or pips from left to right: '#' full, '/' half, '.' empty.
std::string row(TestGame& game, const std::string& stem, int length) {
    std::string marks;
    for (int place = 1; place <= length; ++place) {
        // Places count from 1. Empty is asked before EmptyHalf and wins where both show; '#' is
        // what remains when neither does.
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
    // The finger goes by (-30, 250), which takes the map from (-600, -200) to (-630, 50). That is
    // 50 past its limit, and it stays there while the finger is down.
    game->move({370, 550});
    game->frames(3);
    EXPECT_EQ(world.position(), (Point{-630, 50}));
    game->release({370, 550});
    // The finger is up by now, so this move must not pull the map. Only y springs back, to its
    // limit of 0; x was within bounds and keeps -630.
    game->move({100, 100});
    game->frames(1);
    EXPECT_EQ(world.position(), (Point{-630, 0}));
    EXPECT_EQ(box.position() - world.position(), boxOnMap);

    // The legend lets the finger through.
    for (int pull = 0; pull < 6; ++pull)
        game.drag({270, 750}, {10, 100});
    // Six pulls ask for 1560 to the left and 3900 up, more than the map has, so its edges must
    // stop level with the stage's.
    EXPECT_EQ(world.stageBounds().right(), StageWidth);
    EXPECT_EQ(world.stageBounds().bottom(), StageHeight);
}

TEST(InfoBox, TellsOfTheLevelLastPressed) {
    // The arrays count from 0 and the markers from 1: index 14 is BattleStage15, whose 3 diamonds
    // come back below as "###.".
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
    // Each pass swaps its own marker in and looks at the one before, so pressing PicStage9 must
    // put out the highlight of BattleStage15.
    std::string previous = "BattleStage1";
    for (const auto& [marker, title, name, difficulty, diamonds, sound] : cases) {
        SCOPED_TRACE(marker);
        // Takes away the sounds played so far, so that the check below sees just the one of the
        // coming press.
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

// The numbers put the box 15 clear of a marker 50 wide: 216 - 200 - 15 = 1 to the left and 116 -
// 100 - 15 = 1 above. One unit decides the side. From 215 the box would start at 0 on the left or
// end at 215 + 50 + 15 + 200 = 480 on the right, and neither will do; from 214 it ends at 479 and
// goes right. The second row's box goes below instead, at 115 + 50 + 15 = 180.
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
    // Each drag goes by (-360, -400), so two take the map from (-600, -200) to (-1320, -1000), on
    // which the overlap below depends.
    game.drag({420, 600}, {60, 200});
    game.drag({420, 600}, {60, 200});
    ASSERT_EQ(game->node("StageSelectMap").position(), (Point{-1320, -1000}));
    game->tap("ProspectStage8");
    const Rect close = game->node("SSInfo.CloseInfo").stageBounds();
    // Without this overlap the tap on CloseInfo could not reach Achievements, and the check after
    // it would show nothing.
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
    // Were the drag still on, this move would take the map to (-900, -400). It keeps its x of -630
    // and only springs back from y 50 to 0.
    game->move({100, 100});
    game->frames(1);
    game->setActive(true);
    game->frames(1);
    EXPECT_EQ(world.position(), (Point{-630, 0}));

    const Point button = game->node("Achievements").stageBounds().centre();
    game->press(button);
    // Focus goes and comes back between press and release, and the release lands on the very
    // button that was pressed. The button stays quiet only if losing focus made the game forget
    // the press.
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
    // One press closes the store and the team menu together and takes the box away, but leaves the
    // marker's highlight on. CloseInfo, further down, puts the highlight out as well.
    back();
    EXPECT_FALSE(game.showing("StoreMenu") || game.showing("CharacterCaredSelectMenu"));
    EXPECT_FALSE(game.showing("SSInfo"));
    EXPECT_TRUE(game.showing("BattleStage1.Highlight"));

    game->tap("BattleStage1");
    game->tap("CloseInfo");
    EXPECT_GT(game->node("SSInfo").x, StageWidth);
    EXPECT_FALSE(game.showing("BattleStage1.Highlight"));
    // A box closed by its own button still takes one press of the back key; the next press asks to
    // exit.
    back();
    EXPECT_FALSE(game.showing("ExitConfirmationMenu"));
    back();
    EXPECT_TRUE(game.showing("ExitConfirmationMenu"));
}

// What the store shows of its own: the tab, the selection with its price line, and the notice.
std::string storeLook(TestGame& game) {
    // The parts are joined by " | " and empty texts are dropped. Two looks are equal only if the
    // same parts show with the same words, prices and highlight places.
    std::string look;
    const auto add = [&](std::string_view part) {
        if (!part.empty())
            look.append(look.empty() ? "" : " | ").append(part);
    };
    for (const std::string tab : {"ItemTab", "CharTab", "AwardsTab"})
        if (game.showing("StoreMenu." + tab + ".Open"))
            add(tab);
    for (const std::string text : {"DescriptionBox.Text", "DescriptionBox.AwardCount", "Cost"})
        if (game.showing("StoreBG." + text))
            add(game.text("StoreBG." + text));
    for (const std::string widget :
         {"Gold2", "Diamond2", "Purchase", "PurchasedText", "LockedText", "RewardText"})
        if (game.showing("StoreBG." + widget))
            add(widget);
    for (const std::string panel : {"ItemPurchase", "ApprenticeUpgrade", "AwardsMenu"})
        if (const Node* mark = game->find("StoreMenu." + panel + ".Highlight"))
            add(panel + " marked at " + decimal(mark->x) + ", " + decimal(mark->y));
    if (game.showing("StoreLackofFundsNotice"))
        add("notice");
    return look;
}

// What the team menu shows of its own: the hero on the enlarged card in the middle, and the dialog.
std::string teamLook(TestGame& game) {
    // The card in the middle is the one with the largest scale; on a tie the earlier card stays.
    // HeroCount must be at least 1, or middle is still null when its name is read.
    const Node* middle = nullptr;
    for (int card = 1; card <= static_cast<int>(HeroCount); ++card) {
        const Node& each = game->node("CharacterCaredSelectMenu.Card" + std::to_string(card));
        if (!middle || each.scaleX > middle->scaleX)
            middle = &each;
    }
    std::string look = (*middle)["Name"].text();
    if (game.showing("TeamUpgradeConfirmationMenu"))
        look += " | asks to level up " + game.text("TeamUpgradeConfirmationMenu.CharName");
    if (game.showing("TeamUpgradeLackofDiamondsNotice"))
        look += " | " + game.text("TeamUpgradeLackofDiamondsNotice.NoticeText");
    return look;
}

// Whatever was open as the map went, the map that comes back has nothing of its own open, so the back key
// asks to leave the game at once. The store and the team menu were closed as the back key closes them: they
// open again as they were left, notices and dialogs and all, and what they offered is bought by a press.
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
    // A scene that stands before the level plays first.
    const auto through = [&](const char* marker) {
        return [&back, marker](TestGame& game) {
            enterLevel(game, marker);
            back(game);
            game->tap("PauseScreen.ExitStage");
            game.waitForCurtain();
        };
    };
    const auto onAnUpgrade = [&](TestGame& game) {
        tapAll({"GotoStore", "StoreMenu.CharTab", "CPPlus1"})(game);
        // ASSERT leaves only the function it stands in, here the lambda, which must return void
        // for it. The test itself goes on, with the failure recorded.
        ASSERT_TRUE(game.showing("StoreBG.Purchase"));
    };
    const auto withANotice = [&](TestGame& game) {
        tapAll({"GotoStore", "StoreMenu.Health1", "StoreBG.Purchase"})(game);
        ASSERT_TRUE(game.showing("StoreLackofFundsNotice"));
    };
    const auto onCard = [](int card, const char* dialog) {
        return [card, dialog](TestGame& game) {
            game->tap("OpenTeamSelect");
            // Card 1 needs no slide and card 6 needs five, each given 0.4 seconds before the next
            // press.
            for (int slide = 1; slide < card; ++slide) {
                game->tap("CharacterCaredSelectMenu.Right");
                game.seconds(0.4);
            }
            game->tap("PurchaseUpgrade");
            ASSERT_TRUE(game.showing(dialog));
        };
    };
    const auto both = [](auto first, auto second) {
        return [=](TestGame& game) {
            first(game);
            second(game);
        };
    };
    // Neither of these two selects anything first. Purchase and Yes can be pressed at once only if
    // the store kept its selection and the team menu its dialog.
    const auto buyTheUpgrade = tapAll({"GotoStore", "StoreBG.Purchase"});
    const auto levelUp = tapAll({"OpenTeamSelect", "TeamUpgradeConfirmationMenu.Yes"});
    const struct Overlay {
        const char* clip;
        const char* opener;
        std::string (*look)(TestGame&);
    } overlays[] = {{"StoreMenu", "GotoStore", storeLook},
                    {"CharacterCaredSelectMenu", "OpenTeamSelect", teamLook}};
    constexpr const char* Confirmation = "TeamUpgradeConfirmationMenu";
    constexpr const char* Notice = "TeamUpgradeLackofDiamondsNotice";

    const struct {
        const char* what;
        std::function<void(TestGame&)> open;
        bool closedByBack;
        std::function<void(TestGame&)> away;
        // An empty function tests false, so a row without a purchase skips the last check.
        std::function<void(TestGame&)> buy = {};
    } cases[] = {
        {"a box, by the main menu", tapAll({"Stage1"}), false, byTheMainMenu},
        {"a box closed by its button", tapAll({"Stage1", "CloseInfo"}), false, byTheMainMenu},
        {"a box, by Catch Me", tapAll({"PicStage1"}), false, byCatchMe},
        {"the store left open on its awards with a notice",
         both(withANotice, tapAll({"StoreMenu.AwardsTab"})), false, byTheMainMenu},
        {"the store on an award", tapAll({"GotoStore", "StoreMenu.AwardsTab", "Award3"}), true,
         through("ProspectStage1")},
        {"the store on an upgrade, by the main menu", onAnUpgrade, true, byTheMainMenu, buyTheUpgrade},
        {"the store on an upgrade, by a level", onAnUpgrade, true, through("Stage1"), buyTheUpgrade},
        {"the team menu asking, by the main menu", onCard(1, Confirmation), true, byTheMainMenu, levelUp},
        {"the team menu asking, by a battle", onCard(2, Confirmation), true, through("BattleStageRandom3"),
         levelUp},
        // Malcolm, on the sixth card, costs 4.
        {"the team menu with a notice", onCard(6, Notice), true, byCatchMe},
        {"both, by a scene", both(withANotice, onCard(1, Confirmation)), true, through("PicStage5"), levelUp},
    };
    for (const auto& [what, open, closedByBack, away, buy] : cases) {
        SCOPED_TRACE(what);
        GameState save = openWorld();
        // Three diamonds pay for the purchases in the rows that buy, yet fall one short of the 4
        // that the sixth card costs, which brings up its notice.
        save.TotalDiamonds = 3;
        // No award pays back what a purchase spends.
        for (auto& tiers : save.AwardCompletionArray)
            tiers.fill(1);
        TestGame game(save);
        game.openMap();
        open(game);
        // The looks are taken before anything is closed. Both overlays can be in here, as in the
        // last row.
        std::vector<std::pair<const Overlay*, std::string>> left;
        for (const Overlay& overlay : overlays)
            if (game.showing(overlay.clip))
                left.emplace_back(&overlay, overlay.look(game));
        if (closedByBack)
            back(game);
        away(game);

        ASSERT_TRUE(game.showing("StageSelect"));
        for (const char* overlay : {"SSInfo", "StoreMenu", "CharacterCaredSelectMenu"})
            EXPECT_FALSE(game.showing(overlay)) << overlay;
        // The first press must bring the question at once, with nothing else left to close. The
        // second takes the question away again, so that the openers can be pressed.
        back(game);
        EXPECT_TRUE(game.showing("ExitConfirmationMenu"));
        back(game);

        for (const auto& [overlay, look] : left) {
            game->tap(overlay->opener);
            EXPECT_EQ(overlay->look(game), look) << overlay->clip;
            back(game);
        }
        if (buy) {
            const int diamonds = game.state().TotalDiamonds;
            buy(game);
            EXPECT_LT(game.state().TotalDiamonds, diamonds);
        }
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
    // This state falls just short, with one story diamond, no normal ones and 4 levels played. At
    // 2, 1 and 5 all three notices come up; the test does not tell which figure brings which.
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
    // The count is already 0 in what is stored while the notices are still up, so its reset does
    // not wait for Continue.
    EXPECT_EQ(game.stored().LevelsPlayed, 0);
    game->tap("Continue");
    EXPECT_EQ(shown(game), none);
    game.restart();
    game.openMap();
    EXPECT_EQ(shown(game), none);
}

} // namespace
} // namespace kestrow
