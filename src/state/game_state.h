#pragma once

#include "state/award.h"
#include "state/roster.h"
#include "state/upgrade.h"

namespace kestrow {

// The steps of the map's two one-time prompts, which MenuPromptCount holds. At a prompt's step the map shows
// it, and half a step on it has been seen. Saves hold these very numbers.
namespace PromptStep {
inline constexpr double Nothing = 0;
inline constexpr double Welcome = 1;
inline constexpr double Crowdfunding = 2;
constexpr double seen(double prompt) {
    return prompt + 0.5;
}
inline constexpr double WelcomeSeen = seen(Welcome);
inline constexpr double CrowdfundingSeen = seen(Crowdfunding);
} // namespace PromptStep

// Everything that the player owns, as a new game has it. Screens read and change it in place, and the save
// store mirrors it.
struct GameState {
    int TotalGold = 0;
    int TotalDiamonds = 0;

    // The most diamonds earned on each level. Level n is entry n - 1, except where noted.
    std::array<int, 30> LevelDiamondArray{};             // River Rush
    std::array<int, 30> PictorialLevelDiamondArray{};    // Signs
    std::array<int, 30> ProspectorLevelDiamondArray{};   // Gold Rush
    std::array<int, 31> PursuitLevelDiamondArray{};      // Catch Me: entry n
    std::array<int, 31> BattleStoryLevelDiamondArray{};  // Story battles
    std::array<int, 31> BattleNormalLevelDiamondArray{}; // Side battles: entry n - 101

    std::array<BattleRow, HeroCount> CharacterBattleArray = StartingBattleRows;
    std::array<int, 20> CharacterLevelArray{};
    std::array<int, 20> CharacterUnlockedArray{1};

    // Tonics in stock, by grade.
    std::array<int, 4> HealthItemsArray{};
    std::array<int, 4> AttackItemsArray{};
    std::array<int, 4> DefenseItemsArray{};

    // The River Rush items: water slow, drill, bomb, sonar.
    std::array<int, 4> ItemsArray{};
    std::array<int, 4> ItemUsedArray{};
    std::array<int, 4> ItemUpgradeArray{};

    std::array<int, 6> UpgradeArray{}; // Saves carry it; nothing raises it.
    std::array<bool, UpgradeCount> Purchased{};

    std::array<double, AwardCount> AwardCounterArray{};
    std::array<std::array<int, TierCount>, AwardCount> AwardCompletionArray{};

    double MenuPromptCount = PromptStep::Nothing;
    int LevelsPlayed = 0;
    bool Vantre1StoryComplete = false;
    bool AwardBadgeNotificationUsed = false;
    bool UpgradePurchaseNotificationUsed = false;

    bool& purchased(Upgrade upgrade) { return Purchased.at(static_cast<std::size_t>(upgrade)); }
    bool purchased(Upgrade upgrade) const { return Purchased.at(static_cast<std::size_t>(upgrade)); }
    double& counter(Award award) { return AwardCounterArray.at(static_cast<std::size_t>(award)); }
    double counter(Award award) const { return AwardCounterArray.at(static_cast<std::size_t>(award)); }
};

} // namespace kestrow
