/*
 * Fills the award tiles with locks and words the summary of a tile when it is pressed. The
 * constructor looks up the lock node of each tier once and keeps its pointer. AwardRefresh() then
 * sets the locks from AwardCompletionArray, and a press reads them back to find the next tier to
 * earn. The count in the summary comes straight from the game state, so it can run ahead of the
 * locks. The panel and the state are not owned, and both must outlive the page.
 */
#include "awards/awards_page.h"

#include "awards/award_check.h"
#include "platform/numbers.h"

namespace kestrow {
namespace {

// A requirement reads "Unlock TITLE Award 2 by PHRASE 5CLOSING".
struct Wording {
    const char* title;
    const char* phrase;
    const char* closing;
    const char* countLabel;
};

// A row belongs to an award by position alone: the same index reads AwardCounterArray and
// AwardCompletionCountNeededArray. With fewer rows than AwardCount this would still compile, but
// the missing ones would hold null pointers, which must not be joined to a string.
constexpr std::array<Wording, AwardCount> Wordings{{
    {"Flawless Victory", "winning", " Showdown battles without losing an Ally.", "Flawless Victories: "},
    {"Character Level Up", "leveling up your team", " times.", "Times Leveled Up: "},
    {"Gold Collected", "collecting", " Gold.", "Gold Collected: "},
    {"Items Purchased", "purchasing", " items in store.", "Items Purchased: "},
    {"Levels Completed", "completing", " levels of any type.", "Levels Completed: "},
    {"Characters Unlocked", "recruiting", " apprentices during story.", "Characters Unlocked: "},
    {"Story Missions", "completing", " story levels.", "Story Levels Completed: "},
    {"Damage Given", "causing", " points of damage on enemy.", "Damage Given: "},
    {"Damage Healed", "healing", " points of damage on allies.", "Damage Healed: "},
    {"Attack Boost", "boosting attack of allies", " times.", "Times Attack Boosted: "},
    {"Attack Weakened", "weakining attack of enemies", " times.", "Times Attack Weakened: "},
    {"Defense Boost", "boosting defense of allies", " times.", "Times Defense Boosted: "},
    {"Defense Weakened", "weakining defense of enemies", " times.", "Times Defense Weakened: "},
    {"Menu Items Clicked", "selecting items in items menu", " times.", "Menu Items Clicked: "},
    {"Characters Lost", "having ", " allies defeated in battle.", "Characters Lost: "},
    {"Enemies Defeated", "defeating", " enemies in battle.", "Enemies Defeated: "},
    {"Tiles Destroyed", "destroying", " tiles in River Rush.", "Dirt Tiles Destroyed: "},
    {"Dirt Destroyed", "destroying", " pieces of dirt in Gold Rush.", "Dirt Destroyed: "},
    {"Signs Discovered", "uncovering", " images in Signs.", "Signs Discovered: "},
    {"Perfect Levels", "acquiring all diamonds on", " different levels.", "Perfected Levels: "},
    {"Specials Used", "using specials of any type", " times.", "Specials Used: "},
}};

// Tiers count from 0 and the text from 1, so award 2 at tier 1 reads "Unlock Gold Collected Award
// 2 by collecting", then the count needed and " Gold.". The space before the number is added here,
// while the one after it belongs to the closing.
std::string requirementOf(std::size_t award, std::size_t tier) {
    const Wording& words = Wordings[award];
    return std::string("Unlock ") + words.title + " Award " + std::to_string(tier + 1) + " by " +
           words.phrase + " " + std::to_string(AwardCompletionCountNeededArray[award][tier]) + words.closing;
}

} // namespace

AwardsPage::AwardsPage(Node& panel, const GameState& state,
                       const std::function<void(const AwardSummary&)>& onSelect)
    : state(state) {
    for (std::size_t award = 0; award < AwardCount; ++award) {
        Node& tile = panel["Award" + std::to_string(award)];
        for (std::size_t tier = 0; tier < TierCount; ++tier) {
            Node& icon = tile["Tier" + std::to_string(tier)];
            // The tile's name in front tells apart icons that have the same name under every tile.
            icon.name = tile.name + "_" + std::to_string(tier);
            locks[award][tier] = &icon["Locked"];
        }
        // The award and the callback are copied, because the loop variable and the constructor's
        // argument are gone by the time of a press.
        hooks += tile.pressed.connect([this, &panel, &tile, award, onSelect] {
            panel["Highlight"].moveTo(tile.position());
            onSelect(summaryOf(award));
        });
    }
}

// Call it after AwardCheck() has marked new tiers, or a tier already paid keeps its lock and is
// offered again.
void AwardsPage::AwardRefresh() {
    for (std::size_t award = 0; award < AwardCount; ++award)
        for (std::size_t tier = 0; tier < TierCount; ++tier)
            locks[award][tier]->visible = state.AwardCompletionArray[award][tier] != 1;
}

AwardSummary AwardsPage::summaryOf(std::size_t award) const {
    const std::string count = Wordings[award].countLabel + decimal(state.AwardCounterArray[award]);
    // The first lock still showing is the next goal. With tiers 0 and 1 open that is tier 2,
    // worded as Award 3, with 2 diamonds from TierPayout.
    for (std::size_t tier = 0; tier < TierCount; ++tier)
        if (locks[award][tier]->visible)
            return {requirementOf(award, tier), count, TierPayout[tier]};
    return {"All Awards Achieved", count, std::nullopt};
}

} // namespace kestrow
