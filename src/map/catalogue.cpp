#include "map/catalogue.h"

#include <utility>

namespace kestrow::map {
namespace {

using enum Family;

constexpr Level Levels[] = {
    {{RiverRush, 1}, "Moraga", 0.5, true},
    {{RiverRush, 2}, "Epes", 0.5},
    {{RiverRush, 3}, "Kemp", 1},
    {{RiverRush, 4}, "Bellamy", 1, true},
    {{RiverRush, 5}, "Eldora", 1.5},
    {{RiverRush, 6}, "Irwinton", 1.5, true},
    {{RiverRush, 7}, "Riesel", 1.5},
    {{RiverRush, 8}, "York Springs", 2, true},
    {{RiverRush, 9}, "Benoit", 2, true},
    {{RiverRush, 10}, "Delmont", 2.5},
    {{RiverRush, 11}, "", 1.5, true},

    {{Signs, 1}, "Kinde", 0.5},
    {{Signs, 2}, "Roca", 0.5},
    {{Signs, 3}, "Jameson", 0.5},
    {{Signs, 4}, "Jarrett", 0.5},
    {{Signs, 5}, "Oakville", 0.5},
    {{Signs, 6}, "Sellersville", 0.5},
    {{Signs, 7}, "Drakesboro", 0.5},
    {{Signs, 8}, "Masontown", 0.5},
    {{Signs, 9}, "Westmere", 0.5},
    {{Signs, 10}, "Faribault", 0.5},

    {{GoldRush, 1}, "Broadwell", 0.5},
    {{GoldRush, 2}, "Merrimac", 1},
    {{GoldRush, 3}, "Magdalena", 1},
    {{GoldRush, 4}, "Homosassa", 2},
    {{GoldRush, 5}, "Roxboro", 1.5},
    {{GoldRush, 6}, "Longtown", 2},
    {{GoldRush, 7}, "Pepin", 3},
    {{GoldRush, 8}, "Brimson", 2.5},
    {{GoldRush, 9}, "Eva", 3},
    {{GoldRush, 10}, "Atka", 3.5},

    {{CatchMe, 0}, "Joppa", 1},
    {{CatchMe, 1}, "Wolfeboro", 1.5},
    {{CatchMe, 2}, "Quinn", 2},
    {{CatchMe, 3}, "McEwensville", 1},
    {{CatchMe, 4}, "Vernon", 1},
    {{CatchMe, 5}, "Chalmers", 1},
    {{CatchMe, 6}, "Bouton", 1},
    {{CatchMe, 7}, "Osakis", 1},
    {{CatchMe, 8}, "Stover", 1},
    {{CatchMe, 9}, "Emlenton", 1},
    {{CatchMe, 10}, "Englevale", 1},

    {{Story, 1}, "Del Bluffs", 0.5},
    {{Story, 2}, "Cedar Mills", 0.5},
    {{Story, 3}, "Colfax", 1},
    {{Story, 4}, "Fontanet", 1.5},
    {{Story, 5}, "Ruch Valley", 2},
    {{Story, 6}, "Sarasota", 1.5},
    {{Story, 7}, "Troxelville", 2},
    {{Story, 8}, "Waite Park", 2},
    {{Story, 9}, "Searingtown", 2},
    {{Story, 10}, "Dellroy", 3},
    {{Story, 11}, "Lueders", 3},
    {{Story, 12}, "Park Layne", 3.5},
    {{Story, 13}, "Tracy City", 3.5},
    {{Story, 14}, "Murraysville", 4},
    {{Story, 15}, "Bucyrus", 5},
    {{Story, 16}, "Soper", 4.5},
    {{Story, 17}, "Veeders", 1},
    {{Story, 18}, "Oak View", 1},
    {{Story, 19}, "Crosbyton", 1},
    {{Story, 20}, "Glenwood", 1},

    {{Side, 1}, "Coal Grove", 1},
    {{Side, 2}, "Twin Forks", 2},
    {{Side, 3}, "Willards", 1.5},
    {{Side, 4}, "Plainedge", 2},
    {{Side, 5}, "Ferguson", 3},
    {{Side, 6}, "Flora Dale", 2.5},
    {{Side, 7}, "Fulshear", 2.5},
    {{Side, 8}, "Spring Creek", 1},
    {{Side, 9}, "Forsan", 1},
    {{Side, 10}, "North Yelm", 1},
    {{Side, 11}, "Beaman", 1},
    {{Side, 12}, "Hambleton", 1},
};

struct FamilyRow {
    std::string_view title;
    std::string_view markerStem;
    int markers;
    std::string_view markerSound;
    int LevelSelection::*value;
    int valueOffset = 0;
};

// In the order of Family.
constexpr std::array<FamilyRow, 6> Families{{
    {"River Rush", "Stage", 10, "RiverRushMarkerSFX", &LevelSelection::StageSelectValue},
    {"Signs", "PicStage", 10, "SignsMarkerSFX", &LevelSelection::PicStageSelectValue},
    {"Gold Rush", "ProspectStage", 10, "GoldRushSFX", &LevelSelection::ProspectorStageSelectValue},
    {"Catch Me", "", 0, "", &LevelSelection::PursuitStageSelectValue},
    {"Showdown", "BattleStage", 20, "ShowdownSFX", &LevelSelection::BattleStageSelectValue},
    {"Showdown", "BattleStageRandom", 12, "ShowdownSFX", &LevelSelection::BattleStageSelectValue, 100},
}};

const FamilyRow& rowOf(Family family) {
    return Families.at(static_cast<std::size_t>(family));
}

} // namespace

std::span<const Level> catalogue() {
    return Levels;
}

std::string_view titleOf(Family family) {
    return rowOf(family).title;
}

std::string_view markerSoundOf(Family family) {
    return rowOf(family).markerSound;
}

bool hasMarker(LevelId level) {
    return level.number >= 1 && level.number <= rowOf(level.family).markers;
}

std::string markerName(LevelId level) {
    return std::string(rowOf(level.family).markerStem) + std::to_string(level.number);
}

const int& diamondsOn(const GameState& state, LevelId level) {
    switch (level.family) {
    case RiverRush: return state.LevelDiamondArray.at(level.number - 1);
    case Signs: return state.PictorialLevelDiamondArray.at(level.number - 1);
    case GoldRush: return state.ProspectorLevelDiamondArray.at(level.number - 1);
    case CatchMe: return state.PursuitLevelDiamondArray.at(level.number);
    case Story: return state.BattleStoryLevelDiamondArray.at(level.number - 1);
    case Side: break;
    }
    return state.BattleNormalLevelDiamondArray.at(level.number - 1);
}

int& diamondsOn(GameState& state, LevelId level) {
    return const_cast<int&>(diamondsOn(std::as_const(state), level));
}

LevelSelection selectionOf(LevelId level) {
    const FamilyRow& row = rowOf(level.family);
    const int half = level.number <= 5 ? 1 : 2;
    LevelSelection selection;
    selection.*row.value = level.number + row.valueOffset;
    switch (level.family) {
    case Signs: selection.PicStageSelectType = half; break;
    case GoldRush: selection.ProspectorStageSelectType = half; break;
    case CatchMe: selection.PursuitStageSelectType = level.number <= 2 ? level.number : 0; break;
    case Story: selection.BattleStageSelectType = 1; break;
    case RiverRush:
    case Side: break;
    }
    return selection;
}

bool isSelected(const LevelSelection& selection, LevelId level) {
    const FamilyRow& row = rowOf(level.family);
    return selection.*row.value == level.number + row.valueOffset;
}

} // namespace kestrow::map
