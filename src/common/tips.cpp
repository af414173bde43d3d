/*
 * Sorts the lines of the tips table by speaker into one list per TipTable value when constructed,
 * and later draws one at random from the general list or the mode's.
 */
#include "common/tips.h"

#include "common/dialogue_table.h"
#include "platform/random.h"

#include <algorithm>
#include <stdexcept>

namespace kestrow {

TipNoticeClass::TipNoticeClass(const Assets& assets) {
    // The order must match TipTable, since a name's position here is the index that table() reads.
    static constexpr std::array<std::string_view, 5> Names{"GeneralTips", "ShowdownTips", "RiverRageTips",
                                                           "GoldRushTips", "SignsTips"};
    for (DialogueRow& row : loadDialogueTable(assets, "tips")) {
        const auto* known = std::ranges::find(Names, row.speaker);
        if (known == Names.end())
            throw std::runtime_error("there is no table of tips called " + row.speaker);
        tables[known - Names.begin()].push_back(std::move(row.line));
    }
}

const std::string& TipNoticeClass::pick(TipTable mode, Random& random) const {
    const auto& tips = table(random.RandomNumber(0, 1) == 0 ? TipTable::GeneralTips : mode);
    return tips.at(random.RandomNumber(0, static_cast<int>(tips.size()) - 1));
}

} // namespace kestrow
