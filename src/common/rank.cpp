/*
 * Turns scores into ranks and pays diamonds and gold into the game state. payFinds() combines the
 * helpers, and raises the level awards only on the rise that raiseDiamonds() reports, so a replay
 * without new diamonds adds gold alone.
 */
#include "common/rank.h"

namespace kestrow {

std::string rankText(Rank rank) {
    // Relies on the order of Rank: B is 4, and four letters before 'F' is 'B'.
    return static_cast<char>('F' - static_cast<int>(rank)) + std::string(" Rank");
}

const RankStep& climb(std::span<const RankStep> ladder, double score) {
    const RankStep* reached = &ladder.front();
    for (const RankStep& step : ladder)
        if (score >= step.atLeast)
            reached = &step;
    return *reached;
}

DiamondRise raiseDiamonds(GameState& state, int& entry, int earned) {
    if (earned <= entry)
        return {};
    // Worked out before the entry changes. Going from 1 to 3 sets only third and pays 2; a
    // negative entry counts as 0.
    const DiamondRise rise{entry < 1 && earned >= 1, entry < 3 && earned >= 3};
    state.TotalDiamonds += earned - std::max(entry, 0);
    entry = earned;
    return rise;
}

// The balance stops where the save's numbers do, as the award counters do.
void payGold(GameState& state, int gold) {
    // Added as double, so the sum cannot overflow an int before it is capped.
    state.TotalGold =
        static_cast<int>(std::min<double>(state.TotalGold + static_cast<double>(gold), LargestNumber));
    state.raise(Award::GoldCollected, gold);
}

FindsReward payFinds(GameState& state, int& entry, int level, int finds) {
    constexpr RankStep Ladder[] = {{0, Rank::F, 0}, {1, Rank::C, 1}, {2, Rank::B, 2}, {3, Rank::A, 3}};
    constexpr int GoldPerFindAndLevel = 15;

    const int gold = finds * level * GoldPerFindAndLevel;
    payGold(state, gold);
    const RankStep& step = climb(Ladder, finds);
    const DiamondRise rise = raiseDiamonds(state, entry, step.diamonds);
    if (rise.first)
        state.raise(Award::LevelsCompleted);
    if (rise.third)
        state.raise(Award::PerfectedLevels);
    return {step.rank, step.diamonds, gold};
}

} // namespace kestrow
