#include "awards/award_check.h"

namespace kestrow {

bool AwardCheck(Context& context) {
    GameState& state = context.state;
    bool earned = false;
    for (std::size_t award = 0; award < AwardCount; ++award) {
        for (std::size_t tier = 0; tier < TierCount; ++tier) {
            int& reached = state.AwardCompletionArray[award][tier];
            const bool due = state.AwardCounterArray[award] >= AwardCompletionCountNeededArray[award][tier];
            if (reached == 1 || !due)
                continue;
            reached = 1;
            state.TotalDiamonds += TierPayout[tier];
            earned = true;
            // The map reports the other achievements as they grow; this one is reported only when complete.
            if (static_cast<Award>(award) == Award::AlliesDefeated && tier == TierCount - 1)
                context.service->report(achievementId(Award::AlliesDefeated), 1);
        }
    }
    context.savedata1.write(state.TotalDiamonds);
    return earned;
}

} // namespace kestrow
