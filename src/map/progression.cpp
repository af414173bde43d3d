#include "map/progression.h"

#include "platform/numbers.h"

#include <algorithm>

namespace kestrow::map {
namespace {

using enum Family;

std::vector<LevelId> trio(int number) {
    return {{RiverRush, number}, {Signs, number}, {GoldRush, number}};
}

std::vector<LevelId> sidePair(int first) {
    return {{Side, first}, {Side, first + 1}};
}

struct Recruit {
    std::size_t hero;
    int level;
    BattleRow row;
};

// Those of one rule join together or not at all.
struct UnlockRule {
    LevelId level;
    std::vector<Recruit> recruits;
};

const std::vector<UnlockRule>& unlockRules() {
    static const std::vector<UnlockRule> rules{
        {{GoldRush, 4}, {{3, 3, battleRow(180, 16, 31)}, {4, 3, battleRow(115, 16, 56)}}}, // Jeb and Jed
        {{Side, 4}, {{5, 3, battleRow(125, 14, 70)}}},                                     // Malcolm
        {{Signs, 5}, {{6, 4, battleRow(170, 13, 59)}}},                                    // Paxton
        {{RiverRush, 6}, {{7, 4, battleRow(195, 19, 44)}}},                                // Bart
        {{RiverRush, 7}, {{8, 6, battleRow(210, 21, 75)}}},                                // Trevor
        {{Signs, 8}, {{9, 7, battleRow(310, 18, 72)}}},                                    // Jace
        {{GoldRush, 8}, {{10, 7, battleRow(260, 18, 92)}}},                                // Scott
        {{Signs, 7}, {{11, 6, battleRow(225, 25, 65)}}},                                   // Tobias
        {{Side, 9}, {{12, 7, battleRow(335, 18, 52)}}},                                    // Jim
    };
    return rules;
}

struct Prelude {
    LevelId level;
    int scene;
    bool everyTime = false; // Otherwise only until the level is won, and not twice running.
};

constexpr Prelude Preludes[] = {{{Story, 2}, 2}, {{GoldRush, 4}, 3}, {{Signs, 5}, 4, true}, {{Story, 1}, 1}};
constexpr int ClosingScene = 6;

struct Report {
    Award award;
    std::string_view progressLine = {};
    std::string_view goalLine = {};
};

constexpr Report Reports[] = {
    {Award::FlawlessVictories},
    {Award::LevelsCompleted, "Seeing Elephants Percentage is ", "Seeing Elephants is "},
    {Award::CharactersUnlocked, "Someone to Ride the River With Percentage is ",
     "Someone to Ride the River With  is "},
    {Award::StoryMissionsBeaten, "The whole kit and caboodle Percentage is ",
     "The whole kit and caboodle is "},
    {Award::MenuItemsClicked, "Western Window Shopper Percentage is ", "Western Window Shopper is "},
    {Award::EnemiesDefeated, "Now That's one Curly Wolf Percentage is ", "Now That's one Curly Wolf is "},
    {Award::PerfectedLevels, "Ace-High Prospector Percentage is ", "Ace-High Prospector is "},
};

int goalOf(Award award) {
    return AwardCompletionCountNeededArray.at(static_cast<std::size_t>(award)).back();
}

} // namespace

const std::vector<RoadEntry>& mainRoad() {
    static const std::vector<RoadEntry> entries{
        {{Story, 1}},
        {{Story, 2}, trio(1)},
        {{Side, 1}, trio(2)},
        {{Story, 3}},
        {{Story, 4}, trio(3)},
        {{Story, 5}, sidePair(2)},
        {{Story, 6}},
        {{Side, 4}, trio(4)},
        {{Story, 7}},
        {{Story, 8}, trio(5)},
        {{Story, 9}, sidePair(5)},
        {{Story, 10}, trio(6)},
        {{Side, 7}},
        {{Story, 11}, trio(7)},
        {{Story, 12}},
        {{Story, 13}, trio(8)},
        {{Story, 14}, sidePair(8)},
        {{Story, 15}},
        {{Story, 16}, trio(9)},
        {{Side, 10}},
        {{Story, 17}},
        {{Story, 18}, sidePair(11)},
        {{Story, 19}, trio(10)},
        {{Story, 20}},
    };
    return entries;
}

void unlockCharacters(Context& context) {
    GameState& state = context.state;
    const auto hasJoined = [&](const Recruit& recruit) {
        return state.CharacterUnlockedArray[recruit.hero] != 0;
    };
    for (const UnlockRule& rule : unlockRules()) {
        if (diamondsOn(state, rule.level) < 1 || std::ranges::any_of(rule.recruits, hasJoined))
            continue;
        for (const Recruit& recruit : rule.recruits) {
            state.CharacterUnlockedArray[recruit.hero] = 1;
            state.CharacterLevelArray[recruit.hero] = recruit.level;
            state.CharacterBattleArray[recruit.hero] = recruit.row;
            state.raise(Award::CharactersUnlocked);
        }
        context.requests.CharacterRecentlyUnlocked = true;
        context.savedata1.flush();
    }
}

std::optional<int> sceneBeforeSelection(const Context& context) {
    for (const Prelude& prelude : Preludes) {
        const bool justPlayed = context.scene.CutsceneSceneNumber == prelude.scene + 0.5;
        const bool won = diamondsOn(context.state, prelude.level) >= 1;
        if (isSelected(context.selection, prelude.level) && (prelude.everyTime || !(won || justPlayed)))
            return prelude.scene;
    }
    return std::nullopt;
}

void startClosingSceneIfEarned(Context& context) {
    GameState& state = context.state;
    if (state.Vantre1StoryComplete || diamondsOn(state, {Story, 20}) < 2)
        return;
    state.Vantre1StoryComplete = true;
    context.savedata1.write(state.Vantre1StoryComplete);
    context.savedata1.flush();
    context.scene = {0, ClosingScene};
}

void reportAchievements(const Context& context) {
    for (const Report& report : Reports) {
        const double progress = context.state.counter(report.award) / goalOf(report.award);
        context.service->report(achievementId(report.award), progress);
        if (!report.progressLine.empty())
            context.console.debug(std::string(report.progressLine) + decimal(progress));
    }
    for (const Report& report : Reports)
        if (!report.goalLine.empty())
            context.console.debug(std::string(report.goalLine) + decimal(goalOf(report.award)));
}

} // namespace kestrow::map
