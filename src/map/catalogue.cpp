/*
 * Holds the map's fixed data and answers questions from it. One table lists the levels with their
 * place on the road; the other has a row per Family with its title, marker names, sound and the
 * selection field it uses. The functions that take a LevelId do not look the level up: they work
 * from its family and number through rowOf. selectionOf and isSelected must agree on how a number
 * is stored, so both add the row's offset.
 */
#include "map/catalogue.h"

#include <algorithm>

namespace kestrow::map {
namespace {

using enum Family;

// Whether a level with a marker is the battle of its entry or a branch from it.
constexpr bool Main = true;
constexpr bool Branch = false;

// The eleventh River Rush level and Catch Me have no marker: no entry of the road opens them.
// clang-format off
constexpr Level Levels[] = {
    // level         name             pips  entry      road
    {{RiverRush, 1},   "Moraga",        0.5,  1,         Branch, true},
    {{RiverRush, 2},   "Epes",          0.5,  2,         Branch},
    {{RiverRush, 3},   "Kemp",          1,    4,         Branch},
    {{RiverRush, 4},   "Bellamy",       1,    7,         Branch, true},
    {{RiverRush, 5},   "Eldora",        1.5,  9,         Branch},
    {{RiverRush, 6},   "Irwinton",      1.5,  11,        Branch, true},
    {{RiverRush, 7},   "Riesel",        1.5,  13,        Branch},
    {{RiverRush, 8},   "York Springs",  2,    15,        Branch, true},
    {{RiverRush, 9},   "Benoit",        2,    18,        Branch, true},
    {{RiverRush, 10},  "Delmont",       2.5,  22,        Branch},
    {{RiverRush, 11},  "",              1.5,  NoMarker,  Branch, true},

    {{Signs, 1},       "Kinde",         0.5,  1,         Branch},
    {{Signs, 2},       "Roca",          0.5,  2,         Branch},
    {{Signs, 3},       "Jameson",       0.5,  4,         Branch},
    {{Signs, 4},       "Jarrett",       0.5,  7,         Branch},
    {{Signs, 5},       "Oakville",      0.5,  9,         Branch},
    {{Signs, 6},       "Sellersville",  0.5,  11,        Branch},
    {{Signs, 7},       "Drakesboro",    0.5,  13,        Branch},
    {{Signs, 8},       "Masontown",     0.5,  15,        Branch},
    {{Signs, 9},       "Westmere",      0.5,  18,        Branch},
    {{Signs, 10},      "Faribault",     0.5,  22,        Branch},

    {{GoldRush, 1},    "Broadwell",     0.5,  1,         Branch},
    {{GoldRush, 2},    "Merrimac",      1,    2,         Branch},
    {{GoldRush, 3},    "Magdalena",     1,    4,         Branch},
    {{GoldRush, 4},    "Homosassa",     2,    7,         Branch},
    {{GoldRush, 5},    "Roxboro",       1.5,  9,         Branch},
    {{GoldRush, 6},    "Longtown",      2,    11,        Branch},
    {{GoldRush, 7},    "Pepin",         3,    13,        Branch},
    {{GoldRush, 8},    "Brimson",       2.5,  15,        Branch},
    {{GoldRush, 9},    "Eva",           3,    18,        Branch},
    {{GoldRush, 10},   "Atka",          3.5,  22,        Branch},

    {{CatchMe, 0},     "Joppa",         1,    NoMarker,  Branch},
    {{CatchMe, 1},     "Wolfeboro",     1.5,  NoMarker,  Branch},
    {{CatchMe, 2},     "Quinn",         2,    NoMarker,  Branch},
    {{CatchMe, 3},     "McEwensville",  1,    NoMarker,  Branch},
    {{CatchMe, 4},     "Vernon",        1,    NoMarker,  Branch},
    {{CatchMe, 5},     "Chalmers",      1,    NoMarker,  Branch},
    {{CatchMe, 6},     "Bouton",        1,    NoMarker,  Branch},
    {{CatchMe, 7},     "Osakis",        1,    NoMarker,  Branch},
    {{CatchMe, 8},     "Stover",        1,    NoMarker,  Branch},
    {{CatchMe, 9},     "Emlenton",      1,    NoMarker,  Branch},
    {{CatchMe, 10},    "Englevale",     1,    NoMarker,  Branch},

    {{Story, 1},       "Del Bluffs",    0.5,  0,         Main},
    {{Story, 2},       "Cedar Mills",   0.5,  1,         Main},
    {{Story, 3},       "Colfax",        1,    3,         Main},
    {{Story, 4},       "Fontanet",      1.5,  4,         Main},
    {{Story, 5},       "Ruch Valley",   2,    5,         Main},
    {{Story, 6},       "Sarasota",      1.5,  6,         Main},
    {{Story, 7},       "Troxelville",   2,    8,         Main},
    {{Story, 8},       "Waite Park",    2,    9,         Main},
    {{Story, 9},       "Searingtown",   2,    10,        Main},
    {{Story, 10},      "Dellroy",       3,    11,        Main},
    {{Story, 11},      "Lueders",       3,    13,        Main},
    {{Story, 12},      "Park Layne",    3.5,  14,        Main},
    {{Story, 13},      "Tracy City",    3.5,  15,        Main},
    {{Story, 14},      "Murraysville",  4,    16,        Main},
    {{Story, 15},      "Bucyrus",       5,    17,        Main},
    {{Story, 16},      "Soper",         4.5,  18,        Main},
    {{Story, 17},      "Veeders",       1,    20,        Main},
    {{Story, 18},      "Oak View",      1,    21,        Main},
    {{Story, 19},      "Crosbyton",     1,    22,        Main},
    {{Story, 20},      "Glenwood",      1,    23,        Main},

    {{Side, 1},        "Coal Grove",    1,    2,         Main},
    {{Side, 2},        "Twin Forks",    2,    5,         Branch},
    {{Side, 3},        "Willards",      1.5,  5,         Branch},
    {{Side, 4},        "Plainedge",     2,    7,         Main},
    {{Side, 5},        "Ferguson",      3,    10,        Branch},
    {{Side, 6},        "Flora Dale",    2.5,  10,        Branch},
    {{Side, 7},        "Fulshear",      2.5,  12,        Main},
    {{Side, 8},        "Spring Creek",  1,    16,        Branch},
    {{Side, 9},        "Forsan",        1,    16,        Branch},
    {{Side, 10},       "North Yelm",    1,    19,        Main},
    {{Side, 11},       "Beaman",        1,    21,        Branch},
    {{Side, 12},       "Hambleton",     1,    21,        Branch},
};
// clang-format on

struct FamilyRow {
    std::string_view title;
    // Joined to the level's number to name its marker, so Side 12 gives "BattleStageRandom12".
    // Empty for Catch Me, which has no markers.
    std::string_view markerStem;
    std::string_view markerSound;
    // The LevelSelection field that holds the number of a selected level of this family. Story and
    // Side point at the same field, so the number alone has to tell them apart.
    int LevelSelection::*value;
    // Added to the number before it is stored or compared. Story 4 is stored as 4 and Side 4 as
    // 104, so Story numbers must not go above 100, or they would run into those of Side.
    int valueOffset = 0;
};

// In the order of Family.
constexpr std::array<FamilyRow, 6> Families{{
    {"River Rush", "Stage", "RiverRushMarkerSFX", &LevelSelection::StageSelectValue},
    {"Signs", "PicStage", "SignsMarkerSFX", &LevelSelection::PicStageSelectValue},
    {"Gold Rush", "ProspectStage", "GoldRushSFX", &LevelSelection::ProspectorStageSelectValue},
    {"Catch Me", "", "", &LevelSelection::PursuitStageSelectValue},
    {"Showdown", "BattleStage", "ShowdownSFX", &LevelSelection::BattleStageSelectValue},
    {"Showdown", "BattleStageRandom", "ShowdownSFX", &LevelSelection::BattleStageSelectValue, 100},
}};

// The enum's value is the index. For a value beyond the last row, at() throws std::out_of_range
// instead of reading past the array.
const FamilyRow& rowOf(Family family) {
    return Families.at(static_cast<std::size_t>(family));
}

} // namespace

// The span views a constant table with static lifetime, so callers may keep it, and references to
// its levels, for as long as the program runs.
std::span<const Level> catalogue() {
    return Levels;
}

std::string_view titleOf(Family family) {
    return rowOf(family).title;
}

std::string_view markerSoundOf(Family family) {
    return rowOf(family).markerSound;
}

// Counts the levels that an entry opens: 62 of the 74 in the table, as River Rush 11 and the
// eleven of Catch Me have none.
std::size_t markerCount() {
    return std::ranges::count_if(Levels, &Level::hasMarker);
}

// Does not check that the marker exists: River Rush 11 still gives "Stage11", and a Catch Me level
// gives its bare number. Ask hasMarker first.
std::string markerName(LevelId level) {
    return std::string(rowOf(level.family).markerStem) + std::to_string(level.number);
}

LevelSelection selectionOf(LevelId level) {
    const FamilyRow& row = rowOf(level.family);
    // Levels 1 to 5 fall in half 1 and later ones in half 2, so Signs 5 gets type 1 and Signs 6
    // type 2. Only Signs and Gold Rush use it.
    const int half = level.number <= 5 ? 1 : 2;
    LevelSelection selection;
    // Written through the row's member pointer, so one line serves each family: Side 7 puts 107 in
    // BattleStageSelectValue. Catch Me 0 stores a plain 0, which is a real level there and not the
    // lack of one.
    selection.*row.value = level.number + row.valueOffset;
    switch (level.family) {
    case Signs: selection.PicStageSelectType = half; break;
    case GoldRush: selection.ProspectorStageSelectType = half; break;
    // Levels 1 and 2 use their own number as the type; level 0 and those from 3 up get 0.
    case CatchMe: selection.PursuitStageSelectType = level.number <= 2 ? level.number : 0; break;
    // Side shares the value field with Story but leaves this type at its default.
    case Story: selection.BattleStageSelectType = 1; break;
    // These two set no type. They are listed, with no default label, so that a compiler can warn
    // when a new family is not handled here.
    case RiverRush:
    case Side: break;
    }
    return selection;
}

// Compares only the family's value and ignores the type fields. The offset keeps the shared field
// unambiguous: a stored 103 matches Side 3 and not Story 3.
bool isSelected(const LevelSelection& selection, LevelId level) {
    const FamilyRow& row = rowOf(level.family);
    return selection.*row.value == level.number + row.valueOffset;
}

} // namespace kestrow::map
