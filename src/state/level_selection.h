#pragma once

namespace kestrow {

// The level that the map has chosen, for its mode to build. As made, it names none.
struct LevelSelection {
    static constexpr int NoPursuitStage = 999; // Catch Me counts its stages from 0.

    int StageSelectValue = 0; // River Rush
    int PicStageSelectValue = 0;
    int PicStageSelectType = 0;
    int ProspectorStageSelectValue = 0;
    int ProspectorStageSelectType = 0;
    int PursuitStageSelectValue = NoPursuitStage;
    int PursuitStageSelectType = 0;
    int BattleStageSelectValue = 0; // 1 to 20 for the story, 101 to 112 for the side battles.
    int BattleStageSelectType = 0;  // 1 for a story battle.

    bool operator==(const LevelSelection&) const = default;
};

} // namespace kestrow
