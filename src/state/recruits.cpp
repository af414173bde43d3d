/*
 * Keeps the one table that ties a level to the heroes it brings, with the stats each starts from.
 */
#include "state/recruits.h"

namespace kestrow {

const std::vector<UnlockRule>& unlockRules() {
    using enum Family;
    // Built on the first call and shared by later ones, so callers may keep the reference. Gold
    // Rush 4 is the only rule with two heroes, which is why each rule holds a list.
    static const std::vector<UnlockRule> rules{
        {{GoldRush, 4}, {{3, 3, battleRow(180, 16, 31)}, {4, 3, battleRow(115, 16, 56)}}}, // Jeb and Jed
        {{Side, 4}, {{5, 3, battleRow(125, 14, 70)}}},                                     // Malcolm
        {{Signs, 5}, {{6, 4, battleRow(170, 13, 59)}}},                                    // Paxton
        {{RiverRush, 6}, {{7, 4, battleRow(195, 19, 44)}}},                                // Bart
        {{RiverRush, 7}, {{8, 6, battleRow(210, 21, 75)}}},                                // Trevor
        {{Signs, 8}, {{9, 7, battleRow(310, 18, 72)}}},                                    // Jace
        {{GoldRush, 8}, {{10, 7, battleRow(260, 18, 92)}}},                                // Scott
        {{Signs, 7}, {{11, 6, battleRow(225, 25, 65)}}},                                   // Tobias
        {{Side, 9}, {{12, 7, battleRow(335, 18, 52)}}},                                    // Jim
    };
    return rules;
}

} // namespace kestrow
