/*
 * Plays the whole game by touches in two tests. The first goes along the main road from a new save
 * to the closing scene, winning each level and checking what reaches the disk. The second plays
 * the same ten visits over and over and checks that nodes, tweens, timers and memory do not grow.
 * Both hand each level to win(), which picks the player for its family, and come back to the map
 * between levels.
 */
#include "map/progression.h"
#include "support/campaign.h"
#include "support/play_battle.h"
#include "support/play_catch_me.h"
#include "support/play_gold_rush.h"
#include "support/play_river_rush.h"
#include "support/play_scene.h"
#include "support/play_signs.h"
#include "whole_game/wandering.h"

#include <gmock/gmock.h>
#include <malloc.h>

namespace kestrow {
namespace {

void win(TestGame& game, LevelId level) {
    switch (level.family) {
    case Family::RiverRush: winRiverRush(game, level.number); break;
    case Family::Signs: winSigns(game, level.number); break;
    case Family::GoldRush: winGoldRush(game, level.number); break;
    case Family::CatchMe: winCatchMe(game, level.number); break;
    case Family::Story:
    case Family::Side: winBattle(game); break;
    }
}

void leaveResults(TestGame& game) {
    game.waitFor("LevelOverMenu.Return");
    game->tap("LevelOverMenu.Return");
    game.waitForCurtain();
}

class Campaign : public testing::Test {
protected:
    // Expects to start on the map and ends there. A scene may come before the level or after its
    // results, so both places are watched. The diamonds are read from disk while the results are
    // still up, so they must be written before the player leaves. A failed ASSERT only returns
    // from this method, which is why the test wraps each call.
    void play(LevelId level) {
        SCOPED_TRACE(map::markerName(level));
        selectLevel(game, map::markerName(level));
        game->tap("SSInfo.Enter");
        watchScene();
        game.waitForCurtain();
        win(game, level);
        ASSERT_GE(diamondsOn(game.stored(), level), 1);
        leaveResults(game);
        watchScene();
        returnToMap(game);
    }

    void watchScene() {
        if (!scenePlaying(game))
            return;
        // Noted before the scene is tapped through, because afterwards nothing is playing.
        scenes.push_back(game->context().scene.playing().value());
        tapThroughScene(game);
    }

    TestGame game{withStrongTeam({})};
    std::vector<int> scenes;
};

TEST_F(Campaign, IsPlayedByTouchesFromLaunchToTheMapAfterTheClosingScene) {
    returnToMap(game);
    for (const map::RoadEntry& entry : map::mainRoad()) {
        // The branches are won before the battle of their entry.
        for (const LevelId branch : entry.branches)
            ASSERT_NO_FATAL_FAILURE(play(branch));
        ASSERT_NO_FATAL_FAILURE(play(entry.battle));

        if (entry.battle == LevelId{Family::Story, 10}) {
            // Taken before the restart, to show that loading gives back the very rows that the
            // running game held.
            const auto before = game->context().savedata1.snapshot();
            game.restart();
            EXPECT_EQ(game->context().savedata1.snapshot(), before);
            returnToMap(game);
        }
    }

    const GameState& state = game.state();
    // The list is exact, in order and without repeats. `state` is the live state, so the counts
    // are checked before the Catch Me level below is played.
    EXPECT_THAT(scenes, testing::ElementsAre(1, 2, 3, 4, 6));
    EXPECT_EQ(state.counter(Award::LevelsCompleted), 62);
    EXPECT_EQ(state.counter(Award::StoryMissionsBeaten), 20);
    EXPECT_EQ(state.counter(Award::CharactersUnlocked), 12);
    EXPECT_TRUE(state.Vantre1StoryComplete);

    enterCatchMe(game, 3);
    win(game, {Family::CatchMe, 3});
    leaveResults(game);
    // The stage number is itself the index here.
    EXPECT_EQ(game.stored().PursuitLevelDiamondArray[3], 3);
    EXPECT_TRUE(game.showing("StageSelect"));
    EXPECT_EQ(game.warnings(), "");
}

// Counts the node itself too, so one without children gives 1.
std::size_t countNodes(const Node& node) {
    std::size_t count = 1;
    for (const NodePtr& child : node.children())
        count += countNodes(*child);
    return count;
}

// The allocator keeps a few freed blocks of each small size at hand and counts them as in use. Filling that
// store first makes it the same at every count.
std::size_t bytesInUse() {
    for (std::size_t size = 24; size <= 1032; size += 16) {
        // All 32 blocks of a size are held together and freed together at the end of the pass.
        // Freed one by one, the same block would be handed out again and the store would not fill.
        std::array<std::unique_ptr<char[]>, 32> blocks;
        for (auto& block : blocks)
            block = std::make_unique<char[]>(size);
    }
    return mallinfo2().uordblks;
}

// `nodes` is a sum over all the screens visited and the map at the end, while the others are read
// once, after the last level.
struct Footprint {
    std::size_t nodes = 0;
    std::size_t tweens = 0;
    std::size_t timers = 0;
    std::size_t bytes = 0;
};

// Ten levels, each mode once played to its results and once left by the pause screen. A screen's nodes are
// counted while it is attached, with its level built.
Footprint playTenLevels(TestGame& game) {
    Footprint footprint;
    for (const Family family :
         {Family::RiverRush, Family::Signs, Family::GoldRush, Family::CatchMe, Family::Side}) {
        for (const bool toTheEnd : {true, false}) {
            const LevelId level{family, 2};
            if (family == Family::CatchMe)
                enterCatchMe(game, level.number);
            else
                enterLevel(game, map::markerName(level));
            // The screen just entered is the last child, so this must be counted before the level
            // is left.
            footprint.nodes += countNodes(*game->node("KestrowMain").children().back());
            if (toTheEnd)
                win(game, level);
            else if (family == Family::Side)
                startBattle(game);
            else
                game->tapAt({240, 420});
            returnToMap(game);
        }
    }
    game.seconds(11); // Until the last banner has gone.
    game->sounds();
    const Context& context = game->context();
    // The children of KestrowMain are added so that a screen left attached shows up as growth.
    footprint.nodes += countNodes(game->node("StageSelectMap")) + game->node("KestrowMain").children().size();
    footprint.tweens = context.valueTweens.size() + context.slides.size();
    footprint.timers = context.clock.runningTimers();
    footprint.bytes = bytesInUse();
    return footprint;
}

TEST(Footprint, IsNoLargerAfterAHundredLevelsThanAfterTen) {
    TestGame game(withStrongTeam(openWorld()));
    returnToMap(game);
    // The first ten levels are the yardstick, so whatever is built once and kept does not count as
    // growth.
    const Footprint early = playTenLevels(game);
    Footprint late;
    // Nine more rounds make a hundred levels in all. Each overwrites `late`, so only the last is
    // compared.
    for (int round = 1; round < 10; ++round)
        late = playTenLevels(game);

    EXPECT_LE(late.nodes, early.nodes);
    EXPECT_LE(late.tweens, early.tweens);
    EXPECT_LE(late.timers, early.timers);
    // The allocator may round a block up. Losing its smallest block in each level would be three times this.
    constexpr std::size_t Rounding = 960;
    // Ninety levels lie between the two counts. A block of 32 bytes lost in each would come to
    // 2880, well over the 960 let through.
    EXPECT_LE(late.bytes, early.bytes + Rounding);
}

} // namespace
} // namespace kestrow
