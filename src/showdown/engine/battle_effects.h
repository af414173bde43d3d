#pragma once

#include "platform/assets.h"
#include "platform/console.h"
#include "showdown/rules/cue.h"

namespace kestrow::showdown {

// The short-lived clips that an action scatters over the board. Each plays its symbol's timeline once.
class BattleEffects {
public:
    // Debris flies under the units, and all else over them.
    BattleEffects(const Assets& assets, Console console, Node& underUnits, Node& overUnits)
        : assets(assets), console(console), underUnits(underUnits), overUnits(overUnits) {}

    void DebrisAnimation(Cell cell);
    void StatsFXAnimation(Cell cell, Stat stat, bool rising);
    void TrapTriggeredFadeIn(Cell cell);

    // Takes away those that have ended.
    void sweep();

private:
    Node& start(std::string_view symbol, Node& layer, Cell cell);

    const Assets& assets;
    Console console;
    Node& underUnits;
    Node& overUnits;
    std::vector<Piece> playing;
};

} // namespace kestrow::showdown
