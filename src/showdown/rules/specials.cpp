#include "showdown/rules/specials.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kestrow::showdown {
namespace {

using enum Range;
using enum Victims;

// clang-format off
constexpr std::array<SpecialRule, 24> Rules{{
    // name        range   victims        base  level  tier
    {"Heal",       Touch,  AnyoneAimedAt, 10,   10},
    {"Atk Boost",  Touch,  AnyoneAimedAt, 1,    1},
    {"Def Boost",  Touch,  AnyoneAimedAt, 1,    1},
    {"HP Trap",    Sides,  Nobody,        15,   5},
    {"Def Blow",   Sides,  FoeAimedAt,    1,    1},
    {"Atk Blow",   Sides,  FoeAimedAt,    1,    1},

    {"Heal Aura",  Around, AlliesAround,  10,   5},
    {"Atk Aura",   Around, AlliesAround,  1,    1},
    {"Def Aura",   Around, AlliesAround,  1,    1},
    {"AP Trap",    Around, Nobody,        1,    0,     1},
    {"Def Curse",  Around, FoesAround,    1,    1},
    {"Atk Curse",  Around, FoesAround,    1,    1},

    {"Push",       Sides,  FoeAimedAt,    20,   5},
    {"Chop",       Sides,  FoeAimedAt,    20,   5},
    {"Fade",       Sides,  FoeAimedAt,    20,   5},
    {"Def Break",  Sides,  FoeAimedAt,    5,    5},
    {"HP Drain",   Sides,  FoeAimedAt,    15,   5},
    {"Stone Hand", Sides,  FoeAimedAt,    -3,   0,     -3},

    {"Whirlwind",  Around, FoesAround,    25,   10},
    {"Smasher",    Sides,  FoeAimedAt,    35,   15},
    {"Quake",      Sides,  AllFoes,       15,   15},
    {"MultiTrap",  Around, Nobody,        15,   5},
    {"Wave",       Sides,  FoesBeyond,    25,   15},
    {"MegaDrain",  Sides,  FoeAimedAt,    5,    10},
}};
// clang-format on

} // namespace

const SpecialRule& ruleOf(Special special) {
    return Rules.at(static_cast<std::size_t>(special));
}

Special specialNamed(std::string_view name) {
    const auto rule = std::ranges::find(Rules, name, &SpecialRule::name);
    if (rule == Rules.end())
        throw std::runtime_error("there is no special named " + std::string(name));
    return static_cast<Special>(rule - Rules.begin());
}

int valueOf(Special special, int level) {
    const SpecialRule& rule = ruleOf(special);
    return rule.base + rule.perLevel * level + rule.perTier * tierOf(level);
}

} // namespace kestrow::showdown
