#pragma once

#include "showdown/rules/unit.h"

namespace kestrow::showdown {

// Played when the map has chosen no battle that has a record.
inline constexpr int FallbackBattle = 99;
inline constexpr int LastStoryBattle = 20;
inline constexpr int FirstSideBattle = 101;
inline constexpr int TutorialBattle = 1;
// John comes to Jesse's aid in this one.
inline constexpr int GuestBattle = 5;

struct EnemyKind {
    std::string_view name;
    Specials specials;
    // The one of a crowd whom the story names, who looks like the rest but for a mark of her own.
    std::string_view person = {};
};

struct EnemyRecord {
    const EnemyKind& kind;
    int health, defense, attack;
    int chargePoints, specialPoints, level;
    Cell start;
    bool hidden = false;
};

enum class Backdrop { Town, Saloon };

// Where the player's units start, by slot.
using Formation = std::array<Cell, FirstEnemySlot>;

struct BattleRecord {
    int key;
    int teamSize;
    int goldPerEnemy;
    Backdrop backdrop;
    Formation starts;
    std::vector<EnemyRecord> enemies;
    // The rows from the top down with a space after each, X for a block. Empty for an open board.
    std::string_view blockMap = {};

    bool blocked(Cell cell) const;
};

// The twenty story battles, the twelve side battles and the fallback.
const std::vector<BattleRecord>& allBattles();
// None for a key without a record.
const BattleRecord* BattleArraySelection(int key);

} // namespace kestrow::showdown
