/*
 * Checks what wins do to a campaign: which markers and roads the map shows, which heroes join,
 * when the closing scene plays and what the awards report. Apart from the check of the road table,
 * the tests prepare a save, mostly by setting diamonds on levels, and start a game on it, because
 * the rules are applied as the player goes from the main menu to the map. Results are read from
 * the map's nodes, the state in memory or the stored save.
 */
#include "map/progression.h"
#include "support/campaign.h"

#include <gmock/gmock.h>

#include <set>

namespace kestrow {
namespace {

using enum Family;
using Names = std::set<std::string>;

// A marker is told from a road by its Highlight child, and hidden markers are left out as not yet
// open.
Names openMarkers(TestGame& game) {
    Names names;
    for (const NodePtr& child : game->node("StageSelectMap").children())
        if (child->visible && child->find("Highlight"))
            names.insert(child->name);
    return names;
}

// Roads are counted whether visible or not, so one drawn twice or left over would show in the
// number.
std::ptrdiff_t count(TestGame& game, std::string_view roadSymbol) {
    return std::ranges::count(game->node("StageSelectMap").children(), roadSymbol, &Node::symbol);
}

void leaveAndComeBack(TestGame& game) {
    game->tap("StageSelect.MainMenu");
    game.waitForCurtain();
    game.openMap();
}

// The road is the catalogue's: every marker stands on it once, the story battles in their order, each entry's
// branches beside its battle.
TEST(Progression, TheRoadHoldsEveryMarkerOnceAndTheStoryInOrder) {
    Names seen;
    int story = 0;
    for (const map::RoadEntry& entry : map::mainRoad()) {
        SCOPED_TRACE(map::markerName(entry.battle));
        EXPECT_TRUE(entry.battle.family == Story || entry.battle.family == Side);
        if (entry.battle.family == Story) {
            EXPECT_EQ(entry.battle.number, ++story);
        }
        EXPECT_TRUE(seen.insert(map::markerName(entry.battle)).second);
        for (const LevelId& branch : entry.branches)
            EXPECT_TRUE(seen.insert(map::markerName(branch)).second) << map::markerName(branch);
    }
    EXPECT_EQ(story, 20);
    EXPECT_EQ(map::mainRoad().front().battle, (LevelId{Story, 1}));
    EXPECT_EQ(seen.size(), map::markerCount());
}

TEST(Progression, EachWinOpensTheNextEntryWithItsBranches) {
    GameState save = seasonedState();
    Names expected;
    int wins = 0;
    for (const map::RoadEntry& entry : map::mainRoad()) {
        SCOPED_TRACE(map::markerName(entry.battle));
        expected.insert(map::markerName(entry.battle));
        for (const LevelId& branch : entry.branches)
            expected.insert(map::markerName(branch));

        TestGame game(save);
        game.openMap();
        // Opening the map a second time must not add its roads again.
        leaveAndComeBack(game);
        EXPECT_EQ(openMarkers(game), expected);
        EXPECT_EQ(count(game, "MapMainRoad"), wins);
        // Every open marker but the first has one road, and each win accounts for one main road.
        // With 6 markers open after 2 wins, 5 roads are there: 2 main and 3 to branches.
        EXPECT_EQ(count(game, "MapBranchRoad"), std::ssize(expected) - 1 - wins);
        diamondsOn(save, entry.battle) = 1;
        ++wins;
    }
}

// Austin and Powell join in a scene; everyone else but Jesse by a rule of the map.
TEST(Progression, EachRecruitJoinsByOneWinAndStartsStrongerThanANewcomer) {
    // The heroes that no rule brings in are entered beforehand. Each rule must then add someone
    // new, and the set must come to HeroCount at the end, so no hero is left without a way to
    // join.
    std::set<std::size_t> recruited{0, 1, 2};
    for (const UnlockRule& rule : unlockRules()) {
        SCOPED_TRACE(map::markerName(rule.level));
        GameState save = seasonedState();
        diamondsOn(save, rule.level) = 1;
        TestGame game(save);
        game->tap("MainMenu.StartGame");
        EXPECT_TRUE(game.showing("CharacterUnlockedNotification"));
        const GameState stored = game.stored();
        // The 1 is the hero the seasoned save already has, so a rule with two recruits gives 3.
        EXPECT_EQ(std::ranges::count(stored.CharacterUnlockedArray, 1), 1 + std::ssize(rule.recruits));
        EXPECT_EQ(stored.counter(Award::CharactersUnlocked), std::ssize(rule.recruits));
        for (const Recruit& recruit : rule.recruits) {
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
    // If the rule were applied again, it would put this back to the level the recruit joined with.
    save.CharacterLevelArray[5] = 6;
    TestGame game(save);
    game->tap("MainMenu.StartGame");
    EXPECT_FALSE(game.showing("CharacterUnlockedNotification"));
    EXPECT_EQ(game.state().CharacterLevelArray[5], 6);
    EXPECT_EQ(game.state().counter(Award::CharactersUnlocked), 0);
}

// Where the row of who has joined is lost to damage, the rest of the save still tells it: a recruit holds a
// level from the day he joined, and the apprentices joined before the second story battle. They are in the
// team again as they were, with their levels and stats, and nobody is counted twice.
TEST(Progression, RecruitsLostFromTheSaveAreBackAsTheyWereAndJoinNoMoreThanOnce) {
    constexpr std::size_t Powell = 1, Malcolm = 5;
    GameState save = openWorld();
    save.CharacterLevelArray[Malcolm] = 6;
    save.CharacterBattleArray[Malcolm] = battleRow(160, 17, 80);
    save.CharacterLevelArray[Powell] = 4;
    save.raise(Award::CharactersUnlocked, 3);
    save.AwardCompletionArray[static_cast<std::size_t>(Award::CharactersUnlocked)][0] = 1;
    const TempFolder folder;
    writeSave(folder.path(), save);
    // Spoils this one row in the save just written and leaves the rest whole.
    SaveFile(folder.path(), Console(std::cerr, false)).write({{"characterunlockedarray", "null"}}, false);
    std::ostringstream log;
    // Built directly, on the folder spoiled above. The log and the folder are declared first
    // because the game uses both until it is gone.
    Driver game(testAssets(), folder.path(), 1, Console(log, false));
    game.frames(600);
    game.tap("DamageNotice.GoOn");
    game.tap("GPGNotice.No");
    game.tap("MainMenu.StartGame");
    game.frames(120);
    EXPECT_FALSE(game.find("CharacterUnlockedNotification"));
    const GameState& state = game.context().state;
    EXPECT_EQ(state.CharacterUnlockedArray, save.CharacterUnlockedArray);
    EXPECT_EQ(state.CharacterLevelArray, save.CharacterLevelArray);
    EXPECT_EQ(state.CharacterBattleArray, save.CharacterBattleArray);
    // Still the 3 set above: putting recruits back must not count as their joining.
    EXPECT_EQ(state.counter(Award::CharactersUnlocked), 3);
    EXPECT_EQ(state.TotalDiamonds, save.TotalDiamonds);
}

TEST(Progression, TheClosingSceneNeedsTwoDiamondsAndPlaysOnce) {
    for (const int diamonds : {1, 2}) {
        GameState save = openWorld();
        diamondsOn(save, {Story, 20}) = diamonds;
        TestGame game(save);
        game->tap("MainMenu.StartGame");
        EXPECT_EQ(game->context().scene.CutsceneSceneNumber, diamonds == 2 ? 6 : SceneState::NoScene);
        EXPECT_EQ(game.stored().Vantre1StoryComplete, diamonds == 2);
        // After the restart both cases expect no scene: with one diamond it is not yet earned, and
        // with two the stored Vantre1StoryComplete keeps it from playing again.
        game.restart();
        game.openMap();
        EXPECT_EQ(game->context().scene.CutsceneSceneNumber, SceneState::NoScene);
    }
}

TEST(Progression, ADataResetLeavesTheMapOfANewGame) {
    TestGame game(openWorld());
    game.openMap();
    // Leaves the map with its last story level selected and all markers open, so anything the
    // reset does not clear shows on the next visit.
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
    // Raised before the game starts, so that opening the map is what reports them.
    for (const auto& report : reports)
        save.raise(report.award, report.counter);
    TestGame game(save);
    game.openMap();
    game.seconds(10); // For the awards' banner to leave.

    // The icon is faint while signed out. The first tap only signs in, and it takes a second to
    // open the screen.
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
