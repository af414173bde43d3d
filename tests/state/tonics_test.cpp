/*
 * Checks the tonic wording, stock, icons and prices in two passes. The first compares a few
 * hand-picked tonics with their full expected strings. The second walks the whole list from
 * tonics() and tests rules that hold whatever the exact numbers are, using sets to spot repeats
 * and the previous price to check order.
 */
#include "state/tonics.h"

#include <gmock/gmock.h>

#include <set>

namespace kestrow {
namespace {

using testing::HasSubstr;
using enum TonicKind;

// The words are made from the numbers: singular and plural, each grade's title and strength.
TEST(Tonics, TheirWordsFollowTheirNumbers) {
    struct Case {
        Tonic tonic;
        const char* store;
        const char* battle;
        const char* label;
    };
    // Defense grade 0 has amount 1 and so pins the singular "1 Point"; amount 3 at Attack grade 1
    // needs "Points". Grade 0 has no title, while grades 1 to 3 read Super, Mega and Ultra.
    const Case cases[] = {
        {{Health, 0},
         "Health Tonic heals 25 Points of Health Damage on Character",
         "Heal 25 HP with this homemade tonic. Using tonic costs 1 AP.",
         "+25 HP"},
        {{Health, 3},
         "Ultra Health Tonic heals 300 Points of Health Damage on Character",
         "Heal 300 HP with this astonishing homemade tonic. Using tonic costs 1 AP.",
         "+300 HP"},
        {{Defense, 0},
         "Defense Tonic Increases Character Defense Rating by 1 Point for Entire Battle",
         "Increase Defense by 1 point with this homemade tonic for entire battle. Using tonic costs 1 AP.",
         "+1 Def"},
        {{Attack, 1},
         "Super Attack Tonic Increases Character Attack Power by 3 Points for Entire Battle",
         "Increase Attack by 3 points with this potent homemade tonic for entire battle. Using tonic costs 1 "
         "AP.",
         "+3 Atk"},
        {{Defense, 2},
         "Mega Defense Tonic Increases Character Defense Rating by 5 Points for Entire Battle",
         "Increase Defense by 5 points with this powerful homemade tonic for entire battle. Using tonic "
         "costs 1 AP.",
         "+5 Def"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tonic.name());
        EXPECT_EQ(c.tonic.storeWords(), c.store);
        EXPECT_EQ(c.tonic.battleWords(), c.battle);
        EXPECT_EQ(c.tonic.label(), c.label);
    }
}

TEST(Tonics, EachKindAndGradeIsOneTonicWithItsOwnStockNameAndPicture) {
    GameState state;
    std::set<std::string> names;
    // Holds addresses, not counts, so two tonics sharing one counter in state collide even though
    // their values may differ from nothing else.
    std::set<int*> stocks;
    int previousPrice = 0;
    for (const Tonic& tonic : tonics()) {
        SCOPED_TRACE(tonic.name());
        const std::string amount = std::to_string(tonic.amount());
        // The spaces make the number match whole: 25 is not found inside 250.
        EXPECT_THAT(tonic.storeWords(), HasSubstr(" " + amount + " "));
        EXPECT_THAT(tonic.battleWords(), HasSubstr(" " + amount + " "));
        EXPECT_THAT(tonic.storeWords() + tonic.battleWords(), testing::Not(HasSubstr("{")));
        EXPECT_TRUE(names.insert(tonic.name()).second);
        EXPECT_TRUE(stocks.insert(&tonic.stock(state)).second);
        // Without a '#', npos + 1 wraps to 0, so the prefix is empty and the check fails.
        EXPECT_EQ(tonic.icon().substr(0, tonic.icon().find('#') + 1), "store/tonics#");
        // Grade 0 starts a new kind and is not compared; this relies on tonics() listing each
        // kind's grades together, in rising order.
        if (tonic.grade > 0) {
            EXPECT_GT(tonic.price(), previousPrice) << "a higher grade costs more";
        }
        previousPrice = tonic.price();
    }
    // Also catches an empty list, for which the loop would check nothing.
    EXPECT_EQ(tonics().size(), std::size_t{TonicKinds * TonicGrades});
}

} // namespace
} // namespace kestrow
