/*
 * Settles what a battle earns. Floating numbers feed the award counters through countNumber, and
 * payBattle works out losses, gold and rank from the battle's own counts, adds them to the game
 * state and returns the same figures as text. It must run once per battle, since nothing here
 * remembers that a battle was paid and a second call would add the counts again.
 */
#include "showdown/rules/rewards.h"
#include "state/levels.h"

#include "platform/numbers.h"

namespace kestrow::showdown {
namespace {

// By the percentage of the team that survives.
constexpr std::array<RankStep, 4> Ladder{
    {{0, Rank::F, 0}, {1, Rank::C, 1}, {50, Rank::B, 2}, {100, Rank::A, 3}}};

void payDiamonds(GameState& state, int key, int earned) {
    if (key == FallbackBattle)
        return;
    // Side battles are renumbered from 1 to suit LevelId: with a first key of 101, key 103 becomes
    // 103 - 101 + 1 = 3.
    const bool story = key <= LastStoryBattle;
    int& entry = diamondsOn(state, story ? LevelId{Family::Story, key}
                                         : LevelId{Family::Side, key - FirstSideBattle + 1});
    const DiamondRise rise = raiseDiamonds(state, entry, earned);
    if (rise.first)
        ++state.counter(Award::LevelsCompleted);
    if (rise.first && story)
        ++state.counter(Award::StoryMissionsBeaten);
    if (rise.third) {
        ++state.counter(Award::FlawlessVictories);
        ++state.counter(Award::PerfectedLevels);
    }
}

} // namespace

void countNumber(GameState& state, const cue::Number& number) {
    using enum Award;
    // Health adds the points themselves, while attack and defense add one per number, however
    // large the shift.
    switch (number.stat) {
    case Stat::Health: state.counter(number.gain ? DamageHealed : DamageGiven) += number.amount; break;
    case Stat::Attack: ++state.counter(number.gain ? TimesAttackBoosted : TimesAttackWeakened); break;
    case Stat::Defense: ++state.counter(number.gain ? TimesDefenseBoosted : TimesDefenseWeakened); break;
    }
}

LevelResults payBattle(GameState& state, const BattleRecord& record, const Battle& battle) {
    const int defeated = battle.EnemiesDefeated();
    const int lost = battle.TotalJesseTeamCount() - battle.TeamJesseCount();
    const int gold = record.goldPerEnemy * defeated;
    // Two of three standing make 66.7 percent, rounded to 67, which reaches 50 but not 100: rank B
    // and 2 diamonds. The whole team's count is the divisor, so it must not be 0.
    const RankStep& step =
        climb(Ladder, roundHalfUp(100.0 * battle.TeamJesseCount() / battle.TotalJesseTeamCount()));

    payGold(state, gold);
    state.counter(Award::AlliesDefeated) += lost;
    state.counter(Award::EnemiesDefeated) += defeated;
    payDiamonds(state, record.key, step.diamonds);

    return {.rank = step.rank,
            .diamonds = step.diamonds,
            .lines = {{{"Enemies Defeated", std::to_string(defeated)},
                       {"Apprentices Lost", std::to_string(lost)},
                       {"Gold Collected", std::to_string(gold)},
                       {}}},
            .tips = TipTable::ShowdownTips};
}

} // namespace kestrow::showdown
