// Random touches, bursts of them within one frame, drags, back keys and changes of focus.
// KESTROW_MONKEY_ROUNDS=N makes a longer run of it, and KESTROW_MONKEY_FIRST_ROUND=M one that goes on from
// round M, each round being a seed of its own.

#include "map/catalogue.h"
#include "platform/sdl/canvas.h"
#include "support/campaign.h"
#include "whole_game/wandering.h"

#include <gmock/gmock.h>

namespace kestrow {
namespace {

constexpr int ActionsPerVisit = 500;

class Monkey {
public:
    Monkey(const GameState& save, std::uint64_t seed) : game(save, seed), random(seed) {}

    // Plays at random from wherever the game stands, and then finds its way back to the map.
    void rampage(int actions) {
        for (int action = 0; action < actions && !testing::Test::HasFailure(); ++action) {
            const GameState before = game.state();
            mayReset = mayReset || game.showing("RestConfirmationMenu");
            act();
            if (game->quitting())
                game.restart();
            check(before, game.state());
        }
        returnToMap(game);
        EXPECT_EQ(game.warnings(), "");
    }

    TestGame game;

private:
    void act() {
        const int roll = random.RandomNumber(0, 199);
        if (roll < 110)
            game->tapAt(anyControl());
        else if (roll < 140)
            game->tapAt(anywhere());
        else if (roll < 150)
            game.drag(anywhere(), anywhere());
        else if (roll < 154) // A press and its release need not land on the same thing, or a frame apart.
            game->press(anyControl());
        else if (roll < 158)
            game->release(anyControl());
        else if (roll < 160)
            game->back();
        else if (roll < 164)
            game->setActive(roll != 160);
        else if (roll < 176)
            burst();
        else
            game->frames(random.RandomNumber(1, 90));
        if (random.RandomNumber(0, 99) == 0)
            game->canvas().paint(game->context().stage);
    }

    // Quick taps that all land in one frame, as from several fingers or a fast hand, with now and then a
    // press or a release alone among them, and the back key between a press and its release or after them.
    // The first is on a button, whose work the others may overtake.
    void burst() {
        for (int touches = random.RandomNumber(2, 5), touch = 0; touch < touches; ++touch) {
            const Point point = touch == 0                       ? anyControl(true)
                                : random.RandomNumber(0, 3) == 0 ? anywhere()
                                                                 : anyControl();
            const int kind = random.RandomNumber(0, 9);
            const int back = random.RandomNumber(0, 7);
            if (kind != 0)
                game->press(point);
            if (back == 0)
                game->back();
            if (kind != 1)
                game->release(point);
            if (back == 1)
                game->back();
            // The reset dialog may open and be answered within the burst.
            mayReset = mayReset || game.showing("RestConfirmationMenu");
        }
        game->frames(1);
    }

    Point anywhere() { return {random.fraction() * StageWidth, random.fraction() * StageHeight}; }

    // Mostly buttons, or the deeper menus would hardly ever be reached.
    Point anyControl() { return anyControl(random.RandomNumber(0, 1) == 0); }

    Point anyControl(bool buttonsOnly) {
        std::vector<Point> places;
        forEachShowing(game->context().stage.root(), [&](const Node& node) {
            // Leaving by the pause screen at every other chance would cut each level short.
            if (node.name.empty() || (buttonsOnly && !node.button) || node.name == "ExitStage")
                return;
            if (const Point centre = node.stageBounds().centre(); StageArea.contains(centre))
                places.push_back(centre);
        });
        return places.empty() ? anywhere()
                              : places[random.RandomNumber(0, static_cast<int>(places.size()) - 1)];
    }

    void check(const GameState& before, const GameState& now) const {
        using testing::Each;
        using testing::Ge;
        using testing::Pointwise;
        EXPECT_GE(now.TotalGold, 0);
        EXPECT_GE(now.TotalDiamonds, 0);
        // A battle warns if a player's unit is let pay with points that it lacks: only a tonic may take its
        // points below 0, and only to -1. Lower still comes from the enemies alone.
        EXPECT_EQ(game.warnings(), "");
        // It asks whether to leave from the map, and it covers all that could take the map away.
        EXPECT_TRUE(!game.showing("ExitConfirmationMenu") || game.showing("StageSelect"));
        for (const auto* stock : {&now.HealthItemsArray, &now.AttackItemsArray, &now.DefenseItemsArray})
            EXPECT_THAT(*stock, Each(Ge(0)));
        if (mayReset && diamondsEarned(now) == 0)
            return;
        for (const auto entries : {&GameState::LevelDiamondArray, &GameState::PictorialLevelDiamondArray,
                                   &GameState::ProspectorLevelDiamondArray})
            EXPECT_THAT(now.*entries, Pointwise(Ge(), before.*entries));
        for (const auto entries :
             {&GameState::PursuitLevelDiamondArray, &GameState::BattleStoryLevelDiamondArray,
              &GameState::BattleNormalLevelDiamondArray})
            EXPECT_THAT(now.*entries, Pointwise(Ge(), before.*entries));
    }

    Random random;
    bool mayReset = false;
};

GameState midCampaign() {
    GameState save = openWorld();
    std::fill(save.BattleStoryLevelDiamondArray.begin() + 8, save.BattleStoryLevelDiamondArray.end(), 0);
    std::fill(save.BattleNormalLevelDiamondArray.begin() + 4, save.BattleNormalLevelDiamondArray.end(), 0);
    save.TotalGold = 700;
    save.TotalDiamonds = 25;
    return save;
}

GameState everythingBought() {
    GameState save = openWorld();
    save.TotalGold = 50000;
    save.TotalDiamonds = 300;
    save.Purchased.fill(true);
    std::fill_n(save.CharacterUnlockedArray.begin(), HeroCount, 1);
    save.HealthItemsArray = save.AttackItemsArray = save.DefenseItemsArray = {2, 1, 1, 99};
    return save;
}

GameState lastBattleWon() {
    GameState save = everythingBought();
    save.BattleStoryLevelDiamondArray[19] = 3;
    return save;
}

// Where the monkey is set loose, and the symbol that shows it has got there.
struct Outing {
    const char* name;
    GameState save;
    std::function<void(TestGame&, int round)> start;
    const char* mustSee;

    friend void PrintTo(const Outing& outing, std::ostream* out) { *out << outing.name; }
};

auto fromMenu(const char* button) {
    return [button](TestGame& game, int) { game->tap(button); };
}

auto onMap(const char* button) {
    return [button](TestGame& game, int) {
        returnToMap(game);
        game->tap(button);
    };
}

// The levels of a family that have a marker on the map, as the catalogue counts them.
int markersOf(Family family) {
    return static_cast<int>(std::ranges::count_if(map::catalogue(), [family](const map::Level& level) {
        return level.id.family == family && level.hasMarker();
    }));
}

// Enters one of the family's first `count` levels, another in each round.
auto inLevel(Family family, int count) {
    return [family, count](TestGame& game, int round) {
        returnToMap(game);
        enterLevel(game, map::markerName({family, round * 7 % count + 1}));
    };
}

void inFirstScene(TestGame& game, int) {
    returnToMap(game);
    selectLevel(game, "BattleStage1");
    game->tap("SSInfo.Enter");
}

void inCatchMe(TestGame& game, int round) {
    returnToMap(game);
    game->enterCatchMe(round % 12);
}

class MonkeyTest : public testing::TestWithParam<Outing> {};

TEST_P(MonkeyTest, BreaksNothingAndCanStillReachTheMap) {
    const char* asked = std::getenv("KESTROW_MONKEY_ROUNDS");
    const char* first = std::getenv("KESTROW_MONKEY_FIRST_ROUND");
    const int from = first ? std::stoi(first) : 0;
    const int rounds = asked ? std::stoi(asked) : 4;
    for (int round = from; round < from + rounds && !HasFailure(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Monkey monkey(GetParam().save, round);
        GetParam().start(monkey.game, round);
        monkey.game.waitFor(GetParam().mustSee);
        monkey.rampage(ActionsPerVisit);
        monkey.rampage(ActionsPerVisit);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , MonkeyTest,
    testing::Values(Outing{"NewGame", {}, fromMenu("StartGame"), "MapWelcomeScreen"},
                    Outing{"Options", midCampaign(), fromMenu("Options"), "OptionsMenu"},
                    Outing{"Credits", midCampaign(), fromMenu("Credits"), "CreditsMenu"},
                    Outing{"Store", midCampaign(), onMap("GotoStore"), "StoreMenu"},
                    Outing{"Team", everythingBought(), onMap("OpenTeamSelect"), "CharacterCaredSelectMenu"},
                    Outing{"FirstScene", seasonedState(), inFirstScene, "CutsceneCliff1"},
                    Outing{"ClosingScene", lastBattleWon(), fromMenu("StartGame"), "CutsceneCliff2"},
                    Outing{"EarlyBattles", midCampaign(), inLevel(Family::Story, 9), "BattleGame"},
                    Outing{"StoryBattles", everythingBought(),
                           inLevel(Family::Story, markersOf(Family::Story)), "BattleGame"},
                    Outing{"SideBattles", everythingBought(), inLevel(Family::Side, markersOf(Family::Side)),
                           "BattleGame"},
                    Outing{"RiverRush", openWorld(), inLevel(Family::RiverRush, markersOf(Family::RiverRush)),
                           "TestScene"},
                    Outing{"Signs", openWorld(), inLevel(Family::Signs, markersOf(Family::Signs)),
                           "PictorialGame"},
                    Outing{"GoldRush", openWorld(), inLevel(Family::GoldRush, markersOf(Family::GoldRush)),
                           "ProspectorGame"},
                    Outing{"CatchMe", openWorld(), inCatchMe, "PursuitGame"}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace kestrow
