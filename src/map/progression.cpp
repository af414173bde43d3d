/*
 * Works out what follows from the diamonds and counters in the game state. The main road is built
 * once from the catalogue. Recruiting and the closing scene change the state and save it, and both
 * check what was already granted, so they can be called again on each return to the map.
 * sceneBeforeSelection only answers a question, and reportAchievements passes progress on to the
 * game service and the console.
 */
#include "map/progression.h"

#include "platform/numbers.h"

#include <algorithm>
#include <utility>

namespace kestrow::map {
namespace {

using enum Family;

} // namespace

namespace {

struct Prelude {
    LevelId level;
    int scene;
    bool everyTime = false; // Otherwise only until the level is won, and not twice running.
};

constexpr Prelude Preludes[] = {{{Story, 2}, 2}, {{GoldRush, 4}, 3}, {{Signs, 5}, 4, true}, {{Story, 1}, 1}};
constexpr int ClosingScene = 6;

struct Report {
    Award award;
    // An award without lines still goes to the service but is left out of the console.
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

// The last count in the award's row is the goal, so progress is measured against the final step
// and not the next one.
int goalOf(Award award) {
    return AwardCompletionCountNeededArray.at(static_cast<std::size_t>(award)).back();
}

} // namespace

const std::vector<RoadEntry>& mainRoad() {
    static const std::vector<RoadEntry> entries = [] {
        std::vector<RoadEntry> road;
        for (const Level& level : catalogue()) {
            if (!level.hasMarker())
                continue;
            // The catalogue is not sorted by entry, so the road grows as needed. River Rush 1
            // comes first with entry 1 and makes two entries; entry 0 gets its battle only when
            // Story 1 is reached.
            if (std::cmp_greater_equal(level.entry, road.size()))
                road.resize(level.entry + 1);
            RoadEntry& entry = road.at(level.entry);
            // The table names one battle for each of the 24 entries. A second one for the same
            // entry would replace the first without notice.
            if (level.onMainRoad)
                entry.battle = level.id;
            else
                entry.branches.push_back(level.id);
        }
        return road;
    }();
    return entries;
}

void unlockCharacters(Context& context) {
    GameState& state = context.state;
    const auto hasJoined = [&](const Recruit& recruit) {
        return state.CharacterUnlockedArray[recruit.hero] != 0;
    };
    for (const UnlockRule& rule : unlockRules()) {
        // One recruit who has joined marks the whole rule as done, which keeps repeated calls from
        // resetting levels and rows or raising the award again.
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
        const bool justPlayed = context.scene.justPlayed(prelude.scene);
        const bool won = diamondsOn(context.state, prelude.level) >= 1;
        // Gold Rush 4 asks for scene 3 until it holds a diamond, except straight after that scene;
        // Signs 5 asks for scene 4 each time.
        if (isSelected(context.selection, prelude.level) && (prelude.everyTime || !(won || justPlayed)))
            return prelude.scene;
    }
    return std::nullopt;
}

void startClosingSceneIfEarned(Context& context) {
    GameState& state = context.state;
    if (state.Vantre1StoryComplete || !earned(state, StoryComplete))
        return;
    // Set and saved before the scene starts, so the scene is not started again on a later call.
    state.Vantre1StoryComplete = true;
    context.savedata1.write(state.Vantre1StoryComplete);
    context.savedata1.flush();
    context.scene = SceneState::starting(ClosingScene);
}

void reportAchievements(const Context& context) {
    for (const Report& report : Reports) {
        // A fraction of the goal, not capped here: a counter past its goal gives more than 1.
        const double progress = context.state.counter(report.award) / goalOf(report.award);
        context.service->report(achievementId(report.award), progress);
        if (!report.progressLine.empty())
            context.console.debug(std::string(report.progressLine) + decimal(progress));
    }
    // A second pass, so that the goal lines follow after all the progress lines.
    for (const Report& report : Reports)
        if (!report.goalLine.empty())
            context.console.debug(std::string(report.goalLine) + decimal(goalOf(report.award)));
}

} // namespace kestrow::map
