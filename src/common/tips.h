#pragma once

#include <array>
#include <string>
#include <vector>

namespace kestrow {

class Assets;
class Random;

enum class TipTable { GeneralTips, ShowdownTips, RiverRageTips, GoldRushTips, SignsTips };

// The advice that the results of a level end with, from assets/story/tips.tsv.
class TipNoticeClass {
public:
    explicit TipNoticeClass(const Assets& assets);

    const std::vector<std::string>& table(TipTable which) const {
        return tables[static_cast<std::size_t>(which)];
    }

    // A general tip or one of the mode's, at even odds.
    const std::string& pick(TipTable mode, Random& random) const;

private:
    std::array<std::vector<std::string>, 5> tables;
};

} // namespace kestrow
