/*
 * Holds the table of all specials and answers three questions from it: the rule of a special, the
 * special of a name, and the strength at a level. A special's place in the enum is its row in the
 * table, and both lookups rely on that, so the two orders must change together. The weight lists
 * are kept outside the table because its rows only point to them through spans.
 */
#include "showdown/rules/specials.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kestrow::showdown {
namespace {

using enum Range;
using enum Victims;

using enum Weighing;

// By how many units surround the enemy.
constexpr std::array<int, 9> AuraWeights{15, 25, 35, 40, 45, 55, 65, 75, 85};
// Six entries cover 0 to 5 units around the enemy, which is enough because the player's slots run
// from 0 to 4. With nobody around, the weight is 0.
constexpr std::array<int, 6> CurseWeights{0, 15, 25, 45, 65, 85};
// Two units around give a whirlwind 35 against a curse's 25; at four both weigh 65, and at five
// the curse leads with 85 to 75.
constexpr std::array<int, 6> WhirlwindWeights{0, 10, 35, 50, 65, 75};

// clang-format off
constexpr std::array<SpecialRule, SpecialKinds> Rules{{
    // name        range   victims        base  level  tier  the enemy weighs
    {"Heal",       Touch,  AnyoneAimedAt, 10,   10,    0,    {WhenWounded, 45}},
    {"Atk Boost",  Touch,  AnyoneAimedAt, 1,    1,     0,    {Always, 45}},
    {"Def Boost",  Touch,  AnyoneAimedAt, 1,    1,     0,    {Always, 45}},
    {"HP Trap",    Sides,  Nobody,        15,   5,     0,    {EitherWay, 45}},
    {"Def Blow",   Sides,  FoeAimedAt,    1,    1,     0,    {WhenBeside, 45}},
    {"Atk Blow",   Sides,  FoeAimedAt,    1,    1,     0,    {WhenBeside, 45}},

    {"Heal Aura",  Around, AlliesAround,  10,   5,     0,    {ByComrades, 0, AuraWeights}},
    {"Atk Aura",   Around, AlliesAround,  1,    1,     0,    {ByComrades, 0, AuraWeights}},
    {"Def Aura",   Around, AlliesAround,  1,    1,     0,    {ByComrades, 0, AuraWeights}},
    {"AP Trap",    Around, Nobody,        1,    0,     1,    {EitherWay, 55}},
    {"Def Curse",  Around, FoesAround,    1,    1,     0,    {ByFoes, 0, CurseWeights}},
    {"Atk Curse",  Around, FoesAround,    1,    1,     0,    {ByFoes, 0, CurseWeights}},

    {"Push",       Sides,  FoeAimedAt,    20,   5,     0,    {WhenBeside, 65}},
    {"Chop",       Sides,  FoeAimedAt,    20,   5,     0,    {WhenBeside, 65}},
    {"Fade",       Sides,  FoeAimedAt,    20,   5,     0,    {WhenBeside, 65}},
    {"Def Break",  Sides,  FoeAimedAt,    5,    5,     0,    {WhenBeside, 65}},
    {"HP Drain",   Sides,  FoeAimedAt,    15,   5,     0,    {WhenBeside, 65}},
    {"Stone Hand", Sides,  FoeAimedAt,    -3,   0,     -3,   {WhenBeside, 65}},

    {"Whirlwind",  Around, FoesAround,    25,   10,    0,    {ByFoes, 0, WhirlwindWeights}},
    {"Smasher",    Sides,  FoeAimedAt,    35,   15,    0,    {WhenBeside, 75}},
    {"Quake",      Sides,  AllFoes,       15,   15,    0,    {Always, 75}},
    {"MultiTrap",  Around, Nobody,        15,   5,     0,    {Always, 75}},
    {"Wave",       Sides,  FoesBeyond,    25,   15,    0,    {Across, 75}},
    {"MegaDrain",  Sides,  FoeAimedAt,    5,    10,    0,    {WhenBeside, 75}},
}};
// clang-format on

} // namespace

// The reference is to a constant table, so it stays valid for the whole run. A value outside the
// enum's rows throws.
const SpecialRule& ruleOf(Special special) {
    return Rules.at(static_cast<std::size_t>(special));
}

Special specialNamed(std::string_view name) {
    // The match is exact, spaces and capitals included: "HP Trap" has a space and "MultiTrap" has
    // none.
    const auto rule = std::ranges::find(Rules, name, &SpecialRule::name);
    if (rule == Rules.end())
        throw std::runtime_error("there is no special named " + std::string(name));
    return static_cast<Special>(rule - Rules.begin());
}

int valueOf(Special special, int level) {
    const SpecialRule& rule = ruleOf(special);
    // Quake at level 10 is 15 + 15 * 10 = 165. Tiers round down: level 6 gives 90 / 100 = 0 and
    // level 7 gives 105 / 100 = 1, so an AP Trap rises from 1 to 2 there.
    return rule.base + rule.perLevel * level + rule.perTier * tierOf(level);
}

} // namespace kestrow::showdown
