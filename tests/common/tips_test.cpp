#include "common/tips.h"
#include "platform/sdl/typesetter.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <set>

namespace kestrow {
namespace {

// Each table has tips of its own, none twice, and each of those and of the general ones can come up.
TEST(Tips, EveryOneCanComeUpAndFitsTheResults) {
    const TipNoticeClass tips(testAssets());
    const NodePtr menu = testAssets().make("LevelOverMenu");
    Node& line = (*menu)["LineTip"];
    sdl::Typesetter typesetter(testAssets());
    Random random(1);

    const std::size_t general = tips.table(TipTable::GeneralTips).size();
    EXPECT_GT(general, 0U);
    for (const TipTable mode :
         {TipTable::ShowdownTips, TipTable::RiverRageTips, TipTable::GoldRushTips, TipTable::SignsTips}) {
        EXPECT_GT(tips.table(mode).size(), 0U);
        std::set<std::string> seen;
        for (int draw = 0; draw < 1000; ++draw)
            seen.insert(tips.pick(mode, random));
        EXPECT_EQ(seen.size(), general + tips.table(mode).size());
        for (const std::string& tip : seen)
            EXPECT_EQ(typesetter.layOut({tip, line.textStyle()}, line.area).size, line.textStyle().size)
                << tip;
    }
}

} // namespace
} // namespace kestrow
