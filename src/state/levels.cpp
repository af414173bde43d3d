/*
 * Finds the saved diamond entry of a level by choosing its family's array and turning its number
 * into an index.
 */
#include "state/levels.h"

#include <utility>

namespace kestrow {

const int& diamondsOn(const GameState& state, LevelId level) {
    switch (level.family) {
    case Family::RiverRush: return state.LevelDiamondArray.at(level.number - 1);
    case Family::Signs: return state.PictorialLevelDiamondArray.at(level.number - 1);
    case Family::GoldRush: return state.ProspectorLevelDiamondArray.at(level.number - 1);
    // Not shifted, as these stages count from 0. Elsewhere a number of 0 becomes a huge index, and
    // at throws.
    case Family::CatchMe: return state.PursuitLevelDiamondArray.at(level.number);
    case Family::Story: return state.BattleStoryLevelDiamondArray.at(level.number - 1);
    case Family::Side: break;
    }
    return state.BattleNormalLevelDiamondArray.at(level.number - 1);
}

int& diamondsOn(GameState& state, LevelId level) {
    // Casting const away is allowed because the state came in as non-const.
    return const_cast<int&>(diamondsOn(std::as_const(state), level));
}

} // namespace kestrow
