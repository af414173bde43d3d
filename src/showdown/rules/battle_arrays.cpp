/*
 * Holds the fixed table of battles and looks up its records. The kinds of enemy and the starting
 * formations are named once at the top, and each record combines them with its own numbers, tiles
 * and blocks. allBattles() owns the table, BattleArraySelection() finds a record in it by key, and
 * BattleRecord::blocked() reads a record's map of blocks one tile at a time. Nothing here changes
 * after the table is built, so a battle in play must keep its state elsewhere.
 */
#include "showdown/rules/battle_arrays.h"

#include <algorithm>

namespace kestrow::showdown {
namespace {

using enum Backdrop;
using enum Special;

// Gives a name to the last value of an enemy's row. Only battle 5 uses it, for everyone but its
// Devil; the other rows leave the value out.
constexpr bool Hidden = true;

// A kind fixes only a name and four specials; health, points and level come from each row. Costs
// prices a special by its slot, not by what it does, so the place in the list matters. A special
// that several kinds share stands at the same place in each: Heal comes first here and for
// Jebediah, and Quake last.
constexpr EnemyKind Devil{"Devil", {Heal, DefCurse, StoneHand, Quake}};
// In battle 1 he starts with no special points and gains 1 at the end of each enemy phase, so even
// the cheapest special, at 3 before reductions, needs three phases. In battle 4 he starts with 2
// and needs one.
constexpr EnemyKind Butch{"Butch", {AtkBoost, APTrap, Chop, Smasher}};
// Most often met with 4 action points, which pay for an area attack at 3 but not for a dash or a
// target attack at 5. With the matching upgrade those cost 4, and 4 is enough, since affords()
// accepts an exact match.
constexpr EnemyKind Gang1{"MIRApprentice1", {AtkBlow, AtkCurse, Push, Whirlwind}};
// The same as Guard but for the last special, so a change to the first three may be wanted in
// both.
constexpr EnemyKind Gang2{"MIRApprentice2", {AtkBoost, AtkAura, DefBreak, MultiTrap}};
// Nell is built from this name and these specials, so a change here reaches her too.
constexpr EnemyKind Gang3{"MIRApprentice3", {HPTrap, APTrap, HPDrain, MegaDrain}};
// The gang's drifters dress alike. The one who talks to Jesse is Nell.
constexpr EnemyKind Nell{Gang3.name, Gang3.specials, "Nell"};
constexpr EnemyKind Gang4{"MIRApprentice4", {DefBlow, DefAura, Fade, Wave}};
// The 3 special points that these start with in battle 8 pay for the cheapest special at once. The
// 5 of battle 9 pay for any but the dearest, which costs 6 at full price.
constexpr EnemyKind Agent{"FellowshipAgent", {DefBoost, DefCurse, Push, Whirlwind}};
// Battle 110 fields ten of these with equal health and defense, so only their attack and their
// tiles tell them apart.
constexpr EnemyKind Guard{"Guard", {AtkBoost, AtkAura, DefBreak, Smasher}};
// Leads the Guards in battles 15 and 20, where it holds the first row of the enemies. Its first
// two specials are those of Gang4.
constexpr EnemyKind HeadGuard{"HeadGuard", {DefBlow, DefAura, Chop, Whirlwind}};
// Appears only in battle 10, with no special points at the start, so the dearest special, at 6
// before reductions, is six enemy phases away.
constexpr EnemyKind Jebediah{"Jebediah", {Heal, HealAura, HPDrain, Quake}};

// Cells are column, then row: columns run from 0 to 5 and rows from 0 to 9. Each formation has
// five places, as many as the largest team in the table.
constexpr Formation Scattered{{{2, 3}, {0, 3}, {5, 3}, {1, 0}, {5, 0}}};
// The commonest formation: four side by side in row 3 and one behind. The enemies that face it
// start in row 6 or beyond, so rows 4 and 5 lie empty of units between the sides.
constexpr Formation Abreast{{{2, 3}, {3, 3}, {1, 3}, {4, 3}, {3, 2}}};
// This is Centre with its second place taken off the board. The other four places match it in tile
// and order, so a change to one formation may be wanted in the other.
constexpr Formation WithGuest{{{3, 5}, OffBoard, {2, 6}, {3, 4}, {3, 6}}};
// The team starts in the high rows here, and the enemies of battles 7 and 14 in rows 2 and 3, so
// the sides are swapped but the gap is still rows 4 and 5.
constexpr Formation FromTheSouth{{{2, 7}, {3, 7}, {1, 7}, {2, 6}, {3, 6}}};
// No two places share a row. Battles 8, 16 and 20 scatter their enemies among these tiles, and in
// all three an enemy on {2, 8} starts right beside the place at {3, 8}.
constexpr Formation Separated{{{4, 1}, {1, 2}, {4, 5}, {1, 7}, {3, 8}}};
// Three in front and two behind, with {3, 2} left open. The eight enemies of battle 10 fill
// columns 1 to 4 of rows 7 and 8.
constexpr Formation Wedge{{{3, 3}, {2, 3}, {4, 3}, {2, 2}, {4, 2}}};
// Takes up the same block of six tiles as Centre, but leaves {3, 5} open where Centre leaves {2,
// 5}. In battle 12 the enemies stand in columns 1 and 4, on either side of it.
constexpr Formation Hemmed{{{2, 4}, {2, 5}, {2, 6}, {3, 4}, {3, 6}}};
// Differs from Wedge only in the last place, which is {3, 2} instead of {4, 2}.
constexpr Formation Huddle{{{3, 3}, {2, 3}, {4, 3}, {2, 2}, {3, 2}}};
// Puts the team in the middle of the board. Battles 105 and 107 to 112 place their enemies around
// it from one list of tiles, {1, 3}, {1, 7}, {4, 7}, {4, 3}, {1, 4} and so on, each taking as many
// as it needs. A change to a place here must keep clear of that ring.
constexpr Formation Centre{{{3, 5}, {2, 4}, {2, 6}, {3, 4}, {3, 6}}};
// Used only by battle 103, whose single enemy starts at {2, 8}, with rows 4 to 7 between.
constexpr Formation Cluster{{{2, 3}, {3, 3}, {2, 2}, {3, 2}, {4, 2}}};

} // namespace

// The table is built on the first call and kept until the program ends, so references and pointers
// into it stay good. A block map lists ten rows of six tiles from row 0 down, X for a block, with
// one space between rows; a record without a map has no blocks. No starting tile is blocked or
// shared by two units, and new records should keep to that: Battle::unitAt() returns only the
// first unit that it finds on a tile.
const std::vector<BattleRecord>& allBattles() {
    // Key, team size, gold for each enemy, backdrop and formation. Then the enemies, each with its health,
    // defense and attack, its action points, special points and level, and its tile. Last, the blocks.
    // clang-format off
    static const std::vector<BattleRecord> records{
        {1, 1, 50, Town, Scattered, {
            {Devil,     100, 10,  10,   4, 0,  0,   {3, 7}},
            {Butch,      50,  5,   7,   4, 0,  0,   {2, 7}},
        }},
        {2, 3, 50, Town, Abreast, {
            {Gang1,     125,  7,  25,   4, 0,  0,   {2, 7}},
            {Gang2,      90,  8,  25,   4, 0,  0,   {3, 7}},
            {Nell,      100,  7,  20,   4, 0,  0,   {4, 7}},
        }},
        {3, 3, 63, Town, Abreast, {
            {Gang1,     150,  9,  80,   4, 0,  1,   {2, 7}},
            {Nell,      125, 10,  30,   4, 0,  1,   {3, 7}},
            {Gang2,     150,  8,  25,   4, 0,  1,   {2, 8}},
            {Gang4,     125, 10,  35,   4, 0,  1,   {3, 8}},
        }},
        {4, 3, 75, Saloon, Abreast, {
            {Butch,     250, 12,  45,   4, 2,  2,   {1, 7}},
            {Gang1,     125, 10,  40,   4, 0,  2,   {4, 7}},
            {Gang2,     175, 15,  35,   4, 0,  2,   {1, 8}},
            {Gang4,     150, 10,  35,   4, 0,  2,   {4, 8}},
        }, "...... ...... ...... ...... .X..X. .X..X. .X..X. ...... ...... ......"},
        {5, 1, 50, Town, WithGuest, {
            {Devil,     200, 10,  80,   4, 0,  0,   {1, 3}},
            {Gang4,      75, 10,  15,   4, 0,  0,   {1, 7}, Hidden},
            {Gang1,      75, 10,  15,   4, 0,  0,   {4, 7}, Hidden},
            {Gang3,      75, 10,  15,   4, 0,  0,   {4, 3}, Hidden},
            {Gang1,      75, 10,  15,   4, 0,  0,   {1, 4}, Hidden},
            {Gang2,      75, 10,  15,   4, 0,  0,   {1, 6}, Hidden},
            {Gang3,      75, 10,  15,   4, 0,  0,   {4, 6}, Hidden},
            {Gang1,      75, 10,  15,   4, 0,  0,   {4, 4}, Hidden},
            {Gang3,      75, 10,  15,   4, 0,  0,   {2, 3}, Hidden},
            {Gang4,      75, 10,  15,   4, 0,  0,   {3, 7}, Hidden},
        }},
        {6, 3, 170, Town, Abreast, {
            {Agent,     200, 17,  75,   4, 2,  3,   {3, 6}},
            {Agent,     100, 12,  50,   4, 2,  3,   {2, 6}},
            {Agent,     100, 12,  50,   4, 2,  3,   {4, 6}},
        }},
        {7, 5, 90, Saloon, FromTheSouth, {
            {Gang1,     150, 10,  45,   4, 0,  3,   {1, 3}},
            {Nell,      100, 12,  40,   4, 0,  3,   {2, 3}},
            {Gang1,     175, 10,  45,   4, 0,  4,   {3, 3}},
            {Gang2,     100, 11,  50,   4, 0,  4,   {4, 3}},
            {Gang1,     125, 10,  50,   4, 0,  3,   {1, 2}},
            {Gang2,     100, 11,  45,   4, 0,  3,   {2, 2}},
            {Gang4,     150, 10,  50,   4, 0,  3,   {3, 2}},
        }},
        {8, 5, 165, Town, Separated, {
            {Agent,     200, 10,  65,   4, 3,  4,   {1, 0}},
            {Agent,     150, 12,  60,   4, 3,  3,   {4, 9}},
            {Agent,     125, 14,  50,   4, 3,  3,   {3, 2}},
            {Agent,     175, 22,  55,   4, 3,  3,   {2, 8}},
        }},
        {9, 5, 140, Town, Abreast, {
            {Agent,     165, 10,  65,   4, 5,  4,   {1, 6}},
            {Agent,     180, 11,  75,   4, 5,  4,   {2, 6}},
            {Agent,     205, 10,  70,   4, 5,  4,   {3, 6}},
            {Agent,     195, 10,  65,   4, 5,  4,   {4, 6}},
            {Agent,     165, 11,  60,   4, 5,  4,   {2, 7}},
        }, "XX..XX XX..XX ...... ...... ...... ...... ...... ...... XX..XX XX..XX"},
        {10, 5, 100, Town, Wedge, {
            {Jebediah,  300, 11, 150,   4, 0,  7,   {3, 7}},
            {Agent,     175,  7,  60,   4, 0,  5,   {1, 7}},
            {Agent,     150,  8,  55,   4, 0,  5,   {2, 7}},
            {Agent,     150,  7,  60,   4, 0,  5,   {4, 7}},
            {Agent,     175,  6,  70,   4, 0,  5,   {1, 8}},
            {Agent,     150,  7,  55,   4, 0,  5,   {2, 8}},
            {Agent,     200,  8,  60,   4, 0,  5,   {3, 8}},
            {Agent,     100,  8,  50,   4, 0,  5,   {4, 8}},
        }},
        {11, 5, 170, Town, Abreast, {
            {Butch,     275, 13,  85,   5, 2,  6,   {1, 6}},
            {Gang4,     150, 11,  70,   4, 0,  5,   {2, 6}},
            {Gang2,     175, 12,  75,   4, 0,  5,   {3, 6}},
            {Gang3,     200, 11,  70,   4, 0,  5,   {4, 6}},
            {Gang1,     185, 13,  80,   4, 0,  6,   {1, 7}},
        }, "XX..XX XX.... ...... ...... .X..X. .X..X. ...... ...... XX..XX XX..XX"},
        {12, 5, 180, Town, Hemmed, {
            {Gang2,     250, 13,  85,   4, 4,  6,   {1, 3}},
            {Gang4,     275, 13,  75,   4, 3,  6,   {1, 7}},
            {Nell,      275, 12,  85,   4, 3,  6,   {4, 7}},
            {Gang4,     225, 13,  85,   4, 3,  6,   {4, 3}},
            {Gang1,     200, 13,  75,   4, 4,  6,   {1, 4}},
        }, "X....X ...... ...... ...... ...... ...... ...... ...... ...... X....X"},
        {13, 5, 320, Town, Abreast, {
            {Nell,      325, 14,  90,   5, 6,  7,   {1, 6}},
            {Gang2,     300, 14,  85,   5, 6,  6,   {2, 6}},
            {Gang4,     350, 13,  95,   5, 6,  7,   {3, 6}},
        }, "XXXXXX X....X X....X ...... ...... ...... ...... X....X X....X XXXXXX"},
        {14, 5, 170, Town, FromTheSouth, {
            {Gang2,     274, 12,  95,   5, 3,  7,   {1, 3}},
            {Gang1,     250, 12, 100,   5, 3,  7,   {2, 3}},
            {Gang2,     275, 12,  80,   5, 3,  7,   {3, 3}},
            {Nell,      325, 13,  85,   5, 3,  7,   {4, 3}},
            {Gang3,     325, 13,  95,   5, 3,  7,   {1, 2}},
            {Gang4,     300, 12,  90,   5, 3,  7,   {2, 2}},
        }, ".X..X. .X..X. ...... ...... X....X X....X ...... ...... .X..X. .X..X."},
        {15, 5, 210, Town, Abreast, {
            {HeadGuard, 250, 14, 105,   5, 3,  8,   {1, 6}},
            {Guard,     275, 13, 110,   5, 3,  8,   {2, 6}},
            {Guard,     325, 13, 100,   5, 3,  7,   {3, 6}},
            {Guard,     375, 14,  95,   5, 3,  8,   {4, 6}},
            {Guard,     350, 13, 115,   5, 3,  8,   {1, 7}},
        }, ".X..X. ...... ...... ...... ...... XX..XX ...... ...... ...... .X..X."},
        {16, 5, 190, Town, Separated, {
            {Gang4,     225, 15,  85,   5, 2,  8,   {1, 0}},
            {Gang1,     225, 14,  85,   5, 2,  8,   {4, 9}},
            {Gang2,     225, 14,  85,   5, 2,  8,   {3, 2}},
            {Gang3,     225, 13,  85,   5, 2,  8,   {2, 8}},
            {Gang1,     225, 15,  85,   5, 2,  8,   {0, 6}},
            {Gang2,     225, 14,  85,   5, 2,  8,   {5, 3}},
        }},
        {17, 5, 150, Town, Abreast, {
            {Guard,     250, 11,  85,   4, 0,  8,   {1, 6}},
            {Guard,     250, 11,  85,   4, 0,  8,   {2, 6}},
            {Guard,     275, 12,  85,   4, 0,  9,   {3, 6}},
            {Guard,     275, 12,  90,   4, 0,  9,   {4, 6}},
            {Guard,     250, 11,  95,   4, 0,  8,   {1, 7}},
            {Guard,     250, 13, 100,   4, 0,  8,   {2, 7}},
            {Guard,     275, 13,  80,   4, 0,  9,   {3, 7}},
            {Guard,     275, 12,  80,   4, 0,  9,   {4, 7}},
        }},
        {18, 5, 420, Town, Abreast, {
            {Devil,     700, 22, 185,   6, 3, 10,   {1, 6}},
            {Butch,     475, 17, 120,   6, 3,  9,   {2, 6}},
            {Gang2,     395, 16, 105,   5, 2,  8,   {3, 6}},
        }, "XXXXXX X....X X....X X....X X....X X....X X....X X....X X....X XXXXXX"},
        {19, 5, 145, Town, Abreast, {
            {Guard,     255, 12,  95,   5, 2,  9,   {1, 6}},
            {Guard,     285, 13, 110,   5, 2,  9,   {2, 6}},
            {Guard,     285, 12, 120,   5, 2,  9,   {3, 6}},
            {Guard,     265, 12, 105,   5, 2,  9,   {4, 6}},
            {Guard,     255, 12,  90,   5, 2,  9,   {1, 7}},
            {Guard,     285, 13,  95,   5, 2,  9,   {2, 7}},
            {Guard,     265, 12, 100,   5, 2,  9,   {3, 7}},
            {Guard,     255, 13, 100,   5, 2,  9,   {4, 7}},
            {Guard,     285, 12, 105,   5, 2,  9,   {2, 8}},
        }},
        {20, 5, 135, Town, Separated, {
            {HeadGuard, 500, 16, 175,   6, 3, 10,   {1, 0}},
            {Guard,     250, 13, 110,   5, 2, 10,   {4, 9}},
            {Guard,     250, 12, 105,   5, 2, 10,   {3, 2}},
            {Guard,     250, 13,  90,   5, 2, 10,   {2, 8}},
            {Guard,     225, 12, 110,   5, 2,  9,   {0, 6}},
            {Guard,     225, 12,  85,   5, 2,  9,   {5, 3}},
            {Guard,     225, 11, 100,   5, 2,  9,   {1, 4}},
            {Guard,     250, 13, 105,   5, 2, 10,   {4, 0}},
            {Guard,     225, 12, 110,   5, 2,  9,   {5, 6}},
            {Guard,     225, 11, 105,   5, 2,  9,   {3, 5}},
        }},
        {101, 3, 40, Town, Huddle, {
            {Gang1,     100,  8,  25,   4, 0,  0,   {3, 7}},
            {Gang2,      85,  9,  25,   4, 0,  0,   {2, 7}},
            {Gang4,      95,  9,  25,   4, 0,  0,   {4, 7}},
            {Gang3,     110,  9,  20,   4, 0,  0,   {1, 7}},
            {Gang1,     100,  8,  20,   4, 0,  0,   {5, 7}},
        }, "...... ...... ...... ...... ...... ..XX.. ...... ...... ...... ......"},
        {102, 3, 100, Saloon, Centre, {
            {Gang4,     125, 17,  20,   4, 0,  2,   {2, 1}},
            {Gang2,     125, 17,  20,   4, 0,  2,   {3, 1}},
            {Gang1,     125, 17,  20,   4, 0,  2,   {2, 8}},
            {Gang2,     125, 17,  20,   4, 0,  2,   {3, 8}},
            {Gang4,     125, 17,  20,   4, 0,  2,   {2, 9}},
        }},
        {103, 3, 400, Town, Cluster, {
            {Gang4,     325, 20,  85,   4, 0,  4,   {2, 8}},
        }},
        {104, 5, 110, Town, Centre, {
            {Gang1,     250, 10,  70,   4, 0,  3,   {1, 1}},
            {Gang2,     200, 15,  60,   4, 0,  3,   {1, 8}},
            {Gang1,     250, 10,  60,   4, 0,  3,   {4, 8}},
            {Gang3,     200, 15,  55,   4, 0,  3,   {4, 1}},
            {Gang1,     250, 10,  55,   4, 0,  3,   {1, 3}},
        }},
        {105, 5, 130, Town, Centre, {
            {Agent,     150, 10,  75,   4, 3,  4,   {1, 3}},
            {Agent,     200, 10,  65,   4, 3,  4,   {1, 7}},
            {Agent,     150, 10,  70,   4, 3,  4,   {4, 7}},
            {Agent,     185, 10,  75,   4, 3,  4,   {4, 3}},
            {Agent,     165, 10,  80,   4, 3,  4,   {1, 4}},
        }, "..XX.. ...... X....X X....X X....X X....X X....X X....X ...... ..XX.."},
        {106, 5, 95, Town, Centre, {
            {Gang4,     165, 12,  70,   4, 2,  4,   {1, 1}},
            {Gang2,     150, 11,  65,   4, 2,  4,   {1, 8}},
            {Gang2,     165, 10,  70,   4, 2,  5,   {4, 1}},
            {Gang3,     185, 12,  65,   4, 2,  4,   {4, 8}},
            {Gang2,     150, 11,  55,   4, 2,  5,   {1, 3}},
            {Gang3,     165, 10,  55,   4, 2,  4,   {4, 6}},
        }, "...... ...... XX..XX ...... .X..X. .X..X. ...... XX..XX ...... ......"},
        {107, 5, 134, Town, Centre, {
            {Gang3,     175, 10,  80,   5, 2,  5,   {1, 3}},
            {Gang1,     185, 12,  75,   5, 2,  5,   {1, 7}},
            {Gang3,     225, 11,  70,   5, 2,  5,   {4, 7}},
            {Gang2,     150, 12,  65,   5, 2,  5,   {4, 3}},
            {Gang4,     185, 10,  70,   5, 2,  5,   {1, 4}},
            {Gang2,     200, 11,  60,   5, 2,  5,   {1, 6}},
        }, "...... ...... .X..X. ...... ...... XX..XX ...... ...... X....X ......"},
        {108, 5, 750, Town, Centre, {
            {Gang3,     500, 18, 300,   6, 4,  7,   {1, 3}},
        }},
        {109, 5, 160, Town, Centre, {
            {Agent,     240, 17,  78,   5, 2,  7,   {1, 3}},
            {Agent,     240, 17,  88,   5, 2,  7,   {1, 7}},
            {Agent,     240, 19,  78,   5, 2,  7,   {4, 7}},
            {Agent,     290, 17,  56,   5, 2,  7,   {4, 3}},
            {Agent,     225, 17,  81,   5, 2,  7,   {1, 4}},
        }},
        {110, 5, 115, Town, Centre, {
            {Guard,     200, 10,  80,   4, 0,  8,   {1, 3}},
            {Guard,     200, 10,  75,   4, 0,  8,   {1, 7}},
            {Guard,     200, 10,  80,   4, 0,  8,   {4, 7}},
            {Guard,     200, 10,  70,   4, 0,  8,   {4, 3}},
            {Guard,     200, 10,  90,   4, 0,  8,   {1, 4}},
            {Guard,     200, 10,  75,   4, 0,  8,   {1, 6}},
            {Guard,     200, 10, 100,   4, 0,  8,   {4, 6}},
            {Guard,     200, 10,  70,   4, 0,  8,   {4, 4}},
            {Guard,     200, 10,  85,   4, 0,  8,   {2, 3}},
            {Guard,     200, 10,  95,   4, 0,  8,   {3, 7}},
        }, "..XX.. ..XX.. ...... ...... ...... ...... ...... ...... ..XX.. ..XX.."},
        {111, 5, 190, Town, Centre, {
            {Gang1,     250, 13,  95,   4, 1,  8,   {1, 3}},
            {Gang2,     250, 13, 100,   4, 1,  8,   {1, 7}},
            {Gang2,     250, 13, 100,   4, 1,  8,   {4, 7}},
            {Gang3,     250, 13,  85,   4, 1,  8,   {4, 3}},
            {Gang4,     250, 13,  95,   4, 1,  8,   {1, 4}},
            {Gang2,     250, 13,  85,   4, 1,  8,   {1, 6}},
            {Gang1,     250, 13, 100,   4, 1,  8,   {4, 6}},
        }, "X....X ...... ..XX.. ...... ...... X....X ...... ..XX.. ...... X....X"},
        {112, 5, 275, Town, Centre, {
            {Gang1,     200, 15, 105,   5, 3,  8,   {1, 3}},
            {Gang2,     200, 15, 100,   5, 3,  8,   {1, 7}},
            {Gang2,     200, 16, 115,   5, 4,  9,   {4, 7}},
            {Gang3,     200, 16, 115,   5, 4,  9,   {4, 3}},
            {Gang4,     200, 15, 100,   5, 3,  8,   {1, 4}},
            {Gang2,     200, 15,  95,   5, 3,  8,   {1, 6}},
        }, "..XX.. ..XX.. ..XX.. ...... ...... ...... ...... ..XX.. ..XX.. ..XX.."},
        {99, 5, 100, Town, Abreast, {
            {Gang1,     150, 10,  40,   4, 0,  0,   {2, 7}},
        }, "...... ...... ....XX .....X ..XX.X ...... X.XX.. ...X.. ...... ......"},
    };
    // clang-format on
    return records;
}

// Searches by key and not by position, so the records may stand in any order; 99 comes last. If
// two had the same key, the first would win. An unknown key gives null, which the caller must
// check for, and the result belongs to the table.
const BattleRecord* BattleArraySelection(int key) {
    const auto record = std::ranges::find(allBattles(), key, &BattleRecord::key);
    return record == allBattles().end() ? nullptr : &*record;
}

// The cell must be on the board. Column 6 would read the space between two rows and pass for open
// ground, and an index past the end of the map makes at() throw.
bool BattleRecord::blocked(Cell cell) const {
    // The 1 added to the columns steps over the space that ends each row. In battle 99, cell {5,
    // 3} reads 3 * 7 + 5 = 26, an X, while {4, 3} reads 25, a dot. The test for an empty map must
    // come first, since at() would throw on one.
    return !blockMap.empty() && blockMap.at(cell.row * (BoardColumns + 1) + cell.column) == 'X';
}

} // namespace kestrow::showdown
