/*
 * Starts short clips at a cell, below or above the units, and keeps each in `playing` until
 * sweep() finds that its timeline has ended.
 */
#include "showdown/engine/battle_effects.h"

#include "platform/display/timeline.h"

#include <algorithm>

namespace kestrow::showdown {
namespace {

Color sparkleColor(Stat stat, bool rising) {
    switch (stat) {
    case Stat::Attack: return rising ? 0x009ACD : 0x00008B;
    case Stat::Defense: return rising ? 0x66CD00 : 0x006400;
    // Health leaves the switch and takes the reds below.
    case Stat::Health: break;
    }
    return rising ? 0xFF3030 : 0x8B0000;
}

} // namespace

void BattleEffects::DebrisAnimation(Cell cell) {
    start("BattleDebris", underUnits, cell);
}

void BattleEffects::StatsFXAnimation(Cell cell, Stat stat, bool rising) {
    const Node& effect = start(rising ? "StatsUpFX" : "StatsDownFX", overUnits, cell);
    for (const NodePtr& group : effect.children())
        for (const NodePtr& sparkle : group->children())
            sparkle->tint = sparkleColor(stat, rising);
}

// The notice goes 2 above the cell: with a height of 30, a corner at y 80 gives 48, while one at
// 20 would give -12 and is held at 0.
void BattleEffects::TrapTriggeredFadeIn(Cell cell) {
    Node& notice = start("TrapTriggeredText", overUnits, cell);
    // Above the top row there is no stage left.
    notice.y = std::max(0.0, notice.y - notice.height() - 2);
}

void BattleEffects::sweep() {
    if (std::erase_if(playing, [](const Piece& effect) { return !effect->timeline().playing(); }) > 0)
        console.debug("Debris Cleared");
}

// The reference is to a node that `playing` holds, so it is for use before the next sweep().
Node& BattleEffects::start(std::string_view symbol, Node& layer, Cell cell) {
    Node& effect = *playing.emplace_back(layer, assets.make(symbol));
    effect.moveTo(cornerOf(cell));
    effect.timeline().play();
    return effect;
}

} // namespace kestrow::showdown
