#pragma once

#include "platform/display/node.h"
#include "state/game_state.h"

namespace kestrow {

// What the page has to say of the award that was pressed.
struct AwardSummary {
    std::string requirement;
    std::string count;
    std::optional<int> reward; // Diamonds for the next tier, if one is left.
};

// The store's Awards panel: a tile for each award, with its five tiers. It only displays.
class AwardsPage {
public:
    AwardsPage(Node& panel, const GameState& state, const std::function<void(const AwardSummary&)>& onSelect);

    // Brings the locks up to date. Until the next refresh the page goes by them, not by the game state.
    void AwardRefresh();

private:
    AwardSummary summaryOf(std::size_t award) const;

    const GameState& state;
    std::array<std::array<Node*, TierCount>, AwardCount> locks{};
    Connections hooks;
};

} // namespace kestrow
