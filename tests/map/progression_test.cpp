#include "map/progression.h"
#include "support/campaign.h"

#include <gmock/gmock.h>

#include <set>

namespace kestrow {
namespace {

using enum Family;
using Names = std::set<std::string>;

Names openMarkers(TestGame& game) {
    Names names;
    for (const NodePtr& child : game->node("StageSelectMap").children())
        if (child->visible && child->find("Highlight"))
            names.insert(child->name);
    return names;
}

std::ptrdiff_t count(TestGame& game, std::string_view roadSymbol) {
    return std::ranges::count(game->node("StageSelectMap").children(), roadSymbol, &Node::symbol);
}

void leaveAndComeBack(TestGame& game) {
    game->tap("StageSelect.MainMenu");
    game.waitForCurtain();
    game.openMap();
}

TEST(Progression, EachWinOpensTheNextEntryWithItsBranches) {
    const struct {
        LevelId battle;
        int trio = 0;
        int firstOfTwoSideBattles = 0;
    } road[] = {
        {{Story, 1}},       {{Story, 2}, 1},      {{Side, 1}, 2},    {{Story, 3}},     {{Story, 4}, 3},
        {{Story, 5}, 0, 2}, {{Story, 6}},         {{Side, 4}, 4},    {{Story, 7}},     {{Story, 8}, 5},
        {{Story, 9}, 0, 5}, {{Story, 10}, 6},     {{Side, 7}},       {{Story, 11}, 7}, {{Story, 12}},
        {{Story, 13}, 8},   {{Story, 14}, 0, 8},  {{Story, 15}},     {{Story, 16}, 9}, {{Side, 10}},
        {{Story, 17}},      {{Story, 18}, 0, 11}, {{Story, 19}, 10}, {{Story, 20}},
    };
    GameState save = seasonedState();
    Names expected;
    int wins = 0;
    for (const auto& [battle, trio, side] : road) {
        SCOPED_TRACE(map::markerName(battle));
        expected.insert(map::markerName(battle));
        if (trio != 0)
            for (const char* stem : {"Stage", "PicStage", "ProspectStage"})
                expected.insert(stem + std::to_string(trio));
        if (side != 0)
            for (const int number : {side, side + 1})
                expected.insert("BattleStageRandom" + std::to_string(number));

        TestGame game(save);
        game.openMap();
        leaveAndComeBack(game);
        EXPECT_EQ(openMarkers(game), expected);
        EXPECT_EQ(count(game, "MapMainRoad"), wins);
        EXPECT_EQ(count(game, "MapBranchRoad"), std::ssize(expected) - 1 - wins);
        diamondsOn(save, battle) = 1;
        ++wins;
    }
    EXPECT_EQ(expected.size(), map::markerCount());
}

// Austin and Powell join in a scene; everyone else but Jesse by a rule of the map.
TEST(Progression, EachRecruitJoinsByOneWinAndStartsStrongerThanANewcomer) {
    std::set<std::size_t> recruited{0, 1, 2};
    for (const map::UnlockRule& rule : map::unlockRules()) {
        SCOPED_TRACE(map::markerName(rule.level));
        GameState save = seasonedState();
        diamondsOn(save, rule.level) = 1;
        TestGame game(save);
        game->tap("MainMenu.StartGame");
        EXPECT_TRUE(game.showing("CharacterUnlockedNotification"));
        const GameState stored = game.stored();
        EXPECT_EQ(std::ranges::count(stored.CharacterUnlockedArray, 1), 1 + std::ssize(rule.recruits));
        EXPECT_EQ(stored.counter(Award::CharactersUnlocked), std::ssize(rule.recruits));
        for (const map::Recruit& recruit : rule.recruits) {
            SCOPED_TRACE(HeroNames.at(recruit.hero));
            EXPECT_TRUE(recruited.insert(recruit.hero).second);
            EXPECT_EQ(stored.CharacterUnlockedArray[recruit.hero], 1);
            EXPECT_EQ(stored.CharacterLevelArray[recruit.hero], recruit.level);
            EXPECT_EQ(stored.CharacterBattleArray[recruit.hero], recruit.row);
            EXPECT_GT(recruit.level, 0);
            for (std::size_t stat = 0; stat < 3; ++stat)
                EXPECT_GT(recruit.row[stat], StartingBattleRows.at(recruit.hero)[stat]);
        }
    }
    EXPECT_EQ(recruited.size(), HeroCount);
}

TEST(Progression, ARecruitWhoHasJoinedKeepsTheLevelsGainedSince) {
    GameState save = openWorld();
    save.CharacterLevelArray[5] = 6;
    TestGame game(save);
    game->tap("MainMenu.StartGame");
    EXPECT_FALSE(game.showing("CharacterUnlockedNotification"));
    EXPECT_EQ(game.state().CharacterLevelArray[5], 6);
    EXPECT_EQ(game.state().counter(Award::CharactersUnlocked), 0);
}

TEST(Progression, TheClosingSceneNeedsTwoDiamondsAndPlaysOnce) {
    for (const int diamonds : {1, 2}) {
        GameState save = openWorld();
        diamondsOn(save, {Story, 20}) = diamonds;
        TestGame game(save);
        game->tap("MainMenu.StartGame");
        EXPECT_EQ(game->context().scene.CutsceneSceneNumber, diamonds == 2 ? 6 : SceneState::NoScene);
        EXPECT_EQ(game.stored().Vantre1StoryComplete, diamonds == 2);
        game.restart();
        game.openMap();
        EXPECT_EQ(game->context().scene.CutsceneSceneNumber, SceneState::NoScene);
    }
}

TEST(Progression, ADataResetLeavesTheMapOfANewGame) {
    TestGame game(openWorld());
    game.openMap();
    selectLevel(game, "BattleStage20");
    game->tap("StageSelect.MainMenu");
    game.waitForCurtain();
    game->tap("MainMenu.Options");
    game.waitForCurtain();
    game->tap("ResetData");
    game->tap("Yes");
    game.waitForCurtain();
    game.openMap();

    EXPECT_EQ(openMarkers(game), Names{"BattleStage1"});
    EXPECT_EQ(count(game, "MapMainRoad") + count(game, "MapBranchRoad"), 0);
    EXPECT_FALSE(game.showing("BattleStage1.Diamond1"));
    EXPECT_FALSE(game.showing("SSInfo"));
    EXPECT_TRUE(game.showing("MapWelcomeScreen"));
}

TEST(Achievements, TheButtonSignsInAndThenShowsWhatTheMapReported) {
    const struct {
        Award award;
        double counter;
        const char* shown;
    } reports[] = {
        {Award::FlawlessVictories, 8, "25%"},   {Award::LevelsCompleted, 31, "50%"},
        {Award::CharactersUnlocked, 9, "75%"},  {Award::StoryMissionsBeaten, 2, "10%"},
        {Award::MenuItemsClicked, 600, "100%"}, {Award::EnemiesDefeated, 60, "20%"},
        {Award::PerfectedLevels, 62, "100%"},
    };
    GameState save = seasonedState();
    for (const auto& report : reports)
        save.counter(report.award) = report.counter;
    TestGame game(save);
    game.openMap();
    game.seconds(10); // For the awards' banner to leave.

    EXPECT_EQ(game->node("Achievements.GPGIcon").alpha, 0.25);
    game->tap("StageSelect.Achievements");
    EXPECT_EQ(game->node("Achievements.GPGIcon").alpha, 1);
    EXPECT_EQ(game.text("Achievements.SignInText"), "");
    EXPECT_FALSE(game.showing("AchievementsScreen"));
    game->tap("StageSelect.Achievements");
    for (const auto& report : reports)
        EXPECT_EQ(game.text(achievementId(report.award) + ".Percent"), report.shown);
}

} // namespace
} // namespace kestrow
