#include "common/tips.h"
#include "platform/sdl/typesetter.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <set>

namespace kestrow {
namespace {

TEST(Tips, EveryOneCanComeUpAndFitsTheResults) {
    const TipNoticeClass tips(testAssets());
    const NodePtr menu = testAssets().make("LevelOverMenu");
    Node& line = (*menu)["LineTip"];
    sdl::Typesetter typesetter(testAssets());
    Random random(1);

    for (const auto& [mode, count] : {std::pair{TipTable::ShowdownTips, 13U},
                                      {TipTable::RiverRageTips, 4U},
                                      {TipTable::GoldRushTips, 3U},
                                      {TipTable::SignsTips, 3U}}) {
        std::set<std::string> seen;
        for (int draw = 0; draw < 1000; ++draw)
            seen.insert(tips.pick(mode, random));
        EXPECT_EQ(seen.size(), 10 + count);
        for (const std::string& tip : seen)
            EXPECT_EQ(typesetter.layOut({tip, line.textStyle()}, line.area).size, line.textStyle().size)
                << tip;
    }
}

} // namespace
} // namespace kestrow
