/*
 * Plays the cutscenes inside a running game, from the map until the next screen takes over. start
 * opens the map and, where a scene has a marker, enters its level; tapUpTo, skip and
 * tapThroughScene then carry the scene on. What must hold for all five scenes is tested on the
 * EveryScene fixture, while tests about one scene's timing, replay or effect on the save build
 * their own game. The expected rows are read from the scenes' dialogue tables.
 */
#include "platform/sdl/typesetter.h"
#include "support/campaign.h"
#include "support/play_scene.h"

#include <gtest/gtest.h>

namespace kestrow {
namespace {

struct Scene {
    int number;
    std::string_view marker; // None for the closing scene, which starts as the map opens.
    std::string_view nextScreen;
    // A pointer to member, so that one check can read whichever selection field belongs to the
    // scene; value is what the field must hold at the hand-over.
    int LevelSelection::*level;
    int value;
};

constexpr Scene Barrel{1, "BattleStage1", "battlegame", &LevelSelection::BattleStageSelectValue, 1};
constexpr Scene Mill{2, "BattleStage2", "battlegame", &LevelSelection::BattleStageSelectValue, 2};
constexpr Scene Claim{3, "ProspectStage4", "prospectorgame", &LevelSelection::ProspectorStageSelectValue, 4};
constexpr Scene Town{4, "PicStage5", "pictorialgame", &LevelSelection::PicStageSelectValue, 5};
constexpr Scene Ending{6, "", "stageselect", &LevelSelection::BattleStageSelectValue, 0};

GameState saveBefore(const Scene& scene) {
    GameState state = scene.number <= 2 ? seasonedState() : openWorld();
    if (scene.number == 2)
        state.BattleStoryLevelDiamondArray[0] = 1;
    if (scene.number == 6)
        state.BattleStoryLevelDiamondArray[19] = 2;
    return state;
}

void enter(TestGame& game, const Scene& scene) {
    selectLevel(game, scene.marker);
    game->tap("SSInfo.Enter");
}

void start(TestGame& game, const Scene& scene) {
    game.openMap();
    if (!scene.marker.empty())
        enter(game, scene);
}

void skip(TestGame& game) {
    game->tap("Skip");
    game.waitUntil([&] { return !scenePlaying(game); }, 4);
    game.waitForCurtain();
}

DialogueTable tableOf(const Scene& scene) {
    return loadDialogueTable(testAssets(), "scene" + std::to_string(scene.number));
}

// Taps on every frame until that row is up, and stops in the frame that shows it.
void tapUpTo(TestGame& game, const DialogueRow& row) {
    // The condition does the tapping itself. It looks at the text before it taps, so no tap
    // follows the one that brings the row up. Rows are told apart by their words alone: it stops
    // at the first with this line.
    game.waitUntil([&] {
        if (game.text("Dialogue.Text") == row.line)
            return true;
        game->press(Middle);
        game->release(Middle);
        return false;
    });
}

class EveryScene : public testing::TestWithParam<Scene> {
protected:
    void SetUp() override { start(game, scene); }

    void expectHandOver() {
        EXPECT_TRUE(game.showing(scene.nextScreen));
        EXPECT_FALSE(game.showing("scenetype" + std::to_string(scene.number)));
        EXPECT_EQ(game->context().selection.*scene.level, scene.value);
        EXPECT_TRUE(game->context().scene.justPlayed(scene.number));
    }

    // Has to stay above game, which is built from it: members are initialised in the order of
    // their declaration.
    const Scene& scene = GetParam();
    TestGame game{saveBefore(scene)};
};

INSTANTIATE_TEST_SUITE_P(Story, EveryScene, testing::Values(Barrel, Mill, Claim, Town, Ending),
                         [](const auto& info) { return "Scene" + std::to_string(info.param.number); });

TEST_P(EveryScene, ShowsEachRowOnceInOrderAndHandsOver) {
    const DialogueTable table = tableOf(scene);
    const DialogueTable shown = tapThroughScene(game);
    // Ends the test on a mismatch, since the loop below uses the same index for both tables.
    ASSERT_EQ(shown.size(), table.size());
    for (std::size_t row = 0; row < table.size(); ++row) {
        EXPECT_EQ(shown[row].speaker, table[row].speaker);
        EXPECT_EQ(shown[row].line, table[row].line);
    }
    game.waitForCurtain();
    expectHandOver();
}

TEST_P(EveryScene, HandsOverWhenSkipped) {
    tapUpTo(game, tableOf(scene).at(5));
    skip(game);
    expectHandOver();
}

TEST_P(EveryScene, HasNoRowThatMustBeSetSmallerToFit) {
    sdl::Typesetter typesetter(testAssets());
    const auto expectFits = [&](const Node& field, const std::string& words) {
        // The layout reports the size it settled on; one smaller than the style's means that the
        // words did not fit.
        const TextStyle& style = std::get<Text>(field.content).style;
        EXPECT_EQ(typesetter.layOut({words, style}, field.area).size, style.size) << words;
    };
    for (const DialogueRow& row : tableOf(scene)) {
        expectFits(game->node("Name.Text"), row.speaker);
        expectFits(game->node("Dialogue.Text"), row.line);
    }
}

TEST(Scenes, TapsWaitForAHopToEnd) {
    TestGame game(saveBefore(Barrel));
    start(game, Barrel);
    const DialogueTable table = tableOf(Barrel);
    // A reference, so devil.y follows the figure from frame to frame, while ground keeps the
    // height he started at.
    const Node& devil = game->node("Devil");
    const double ground = devil.y;

    // Two hops: taps are back after 0.45 s, as he begins to fall for the second time.
    tapUpTo(game, table[2]);
    game->frames(24);
    // This tap falls within the hops and is lost, so the row stays. One frame later he is 10 above
    // the ground and a tap counts again, although he has yet to land.
    game->tapAt(Middle);
    EXPECT_EQ(game.text("Dialogue.Text"), table[2].line);
    game->frames(1);
    EXPECT_EQ(devil.y, ground - 10);
    game->tap("scenetype1");
    EXPECT_EQ(game.text("Dialogue.Text"), table[3].line);
}

TEST(Scenes, TheFastestTappingKeepsTheBoxInViewAndTheFiguresOnTheGround) {
    TestGame game(saveBefore(Barrel));
    start(game, Barrel);
    const Point devil = game->node("Devil").position();
    const Point albert = game->node("NPC2").position();

    tapUpTo(game, tableOf(Barrel).back());
    game.seconds(0.5);
    EXPECT_EQ(game->node("Dialogue").alpha, 1);
    // The script moves these two only sideways, so a different y would mean a hop that was cut
    // short.
    EXPECT_EQ(game->node("Devil").y, devil.y);
    EXPECT_EQ(game->node("NPC2").y, albert.y);
    EXPECT_GT(game->node("NPC2").stageBounds().x, StageWidth);
}

TEST(Scenes, APlayAgainStartsAfresh) {
    TestGame game(saveBefore(Town));
    start(game, Town);
    const Point malcolm = game->node("Malcolm").position();
    // By row 40 the script has sent Malcolm 20 left, 20 right and then 400 right, so a scene that
    // was not set up anew would show him elsewhere.
    tapUpTo(game, tableOf(Town).at(40));
    skip(game);
    game->back();
    game->tap("ExitStage");
    game.waitForCurtain();

    enter(game, Town);
    EXPECT_EQ(game->node("Malcolm").position(), malcolm);
    EXPECT_EQ(tapThroughScene(game).size(), tableOf(Town).size());
}

TEST(Scenes, TheFingerThatStartsASceneCannotSkipIt) {
    TestGame game(saveBefore(Barrel));
    game.openMap();
    selectLevel(game, Barrel.marker);
    game->press(game->node("SSInfo.Enter").stageBounds().centre());
    game->frames(5);
    // The finger went down on Enter and lifts over Skip. The seconds that follow give a skip time
    // to take effect, had this counted as one.
    game->release(game->node("Skip").stageBounds().centre());
    game.seconds(5);
    EXPECT_TRUE(scenePlaying(game));
}

TEST(Scenes, TheApprenticesJoinAtTheMillAndAreSaved) {
    TestGame game(saveBefore(Mill));
    start(game, Mill);
    skip(game);
    EXPECT_TRUE(game.showing("CharacterUnlockedNotification"));
    const GameState stored = game.stored();
    // Entries not listed are 0, so this asks for Jesse and the two who join, and nobody else.
    EXPECT_EQ(stored.CharacterUnlockedArray, (std::array<int, 20>{1, 1, 1}));
    EXPECT_EQ(stored.counter(Award::CharactersUnlocked), 2);

    // The battle was not won, so the scene plays again after a restart. They are not counted twice.
    game.restart();
    start(game, Mill);
    skip(game);
    EXPECT_EQ(game.stored().counter(Award::CharactersUnlocked), 2);
}

TEST(Scenes, TheEndingSurvivesATapUnderTheClosingCurtain) {
    TestGame game(saveBefore(Ending));
    game->tap("MainMenu.StartGame");
    game->frames(10);
    game->tapAt(Middle);
    game.waitForCurtain();
    ASSERT_TRUE(game.showing("CutsceneCliff2"));

    tapUpTo(game, tableOf(Ending).at(3));
    skip(game);
    // Picking a level shows that the map answers to taps again once the scene is over.
    selectLevel(game, "BattleStage1");
    EXPECT_TRUE(game.showing("SSInfo"));
}

} // namespace
} // namespace kestrow
