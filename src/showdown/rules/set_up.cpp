/*
 * Builds the opening state of a battle and makes the two story changes to it. setUpBattle lines up
 * the heroes, then the guest if the battle has one, then the enemies, and marks the blocked tiles.
 * springAmbush and bringInGuest later find their units by slot, so they suit only a battle that
 * was set up with the guest: in others slot 1 belongs to the second hero.
 */
#include "showdown/rules/set_up.h"

#include <algorithm>

namespace kestrow::showdown {
namespace {

constexpr int GuestLevel = 10;
constexpr Specials GuestSpecials{Special::AtkBoost, Special::DefCurse, Special::Push, Special::Quake};
constexpr int ChargeBonusTiers = 2;
constexpr int SpecialBonusTiers = 5;

// Health is left out on purpose: its default copies TotalHealth, so the unit starts at full
// health. A slot without a start in the record throws.
Unit playerUnit(int slot, std::string_view name, const BattleRow& row, const BattleRecord& record) {
    return {.slot = slot,
            .Name = name,
            .cell = record.starts.at(slot),
            .TotalHealth = row[0],
            .OriginalDefenseRating = row[1],
            .OriginalAttackPower = row[2]};
}

Unit heroUnit(int slot, std::size_t hero, const BattleRecord& record, const GameState& state) {
    Unit unit = playerUnit(slot, HeroNames.at(hero), state.CharacterBattleArray.at(hero), record);
    unit.CharacterLevel = state.CharacterLevelArray.at(hero);
    std::ranges::transform(CharacterSpecialArray.at(hero), unit.specials.begin(), specialNamed);
    // The bonuses add to the unit's defaults of 4 and 0, so a charge bonus of 2 gives 6, which is
    // MostPoints.
    unit.ChargePoints += highestTier(state, Upgrade::CPPlus1, ChargeBonusTiers);
    unit.SpecialPoints += highestTier(state, Upgrade::SPPlus1, SpecialBonusTiers);
    return unit;
}

Unit guestUnit(const BattleRecord& record) {
    Unit unit = playerUnit(GuestSlot, "John", SpecialCharacterBattleArray, record);
    unit.CharacterLevel = GuestLevel;
    unit.specials = GuestSpecials;
    unit.ChargePoints = unit.SpecialPoints = MostPoints;
    unit.guest = unit.hidden = true;
    return unit;
}

Unit enemyUnit(int slot, const EnemyRecord& enemy) {
    // The factor 1.0 turns the figures into doubles, since braces refuse to narrow an integer
    // variable to a double.
    return {.slot = slot,
            .Name = enemy.kind.name,
            .person = enemy.kind.person,
            .team = Team::Enemy,
            .cell = enemy.start,
            .CharacterLevel = enemy.level,
            .specials = enemy.kind.specials,
            .TotalHealth = 1.0 * enemy.health,
            .OriginalDefenseRating = 1.0 * enemy.defense,
            .OriginalAttackPower = 1.0 * enemy.attack,
            .ChargePoints = enemy.chargePoints,
            .SpecialPoints = enemy.specialPoints,
            .hidden = enemy.hidden};
}

} // namespace

Battle setUpBattle(const BattleRecord& record, std::span<const std::size_t> team, const GameState& state) {
    Battle battle;
    battle.costs = Costs::lowered(state);
    battle.multiAttack = state.purchased(Upgrade::MultiAttack);

    for (int slot = 0; const std::size_t hero : team)
        battle.CharBattlearray.push_back(heroUnit(slot++, hero, record, state));
    // Heroes are numbered from 0, so the guest has his slot to himself only beside a team of one.
    if (record.key == GuestBattle)
        battle.CharBattlearray.push_back(guestUnit(record));
    for (int slot = FirstEnemySlot; const EnemyRecord& enemy : record.enemies)
        battle.CharBattlearray.push_back(enemyUnit(slot++, enemy));

    for (int index = 0; index < BoardTiles; ++index)
        battle.board.at(index).blocked = record.blocked(cellOfTile(index));
    return battle;
}

void springAmbush(Battle& battle) {
    Unit& decoy = battle.unit(FirstEnemySlot);
    decoy.Health = 0;
    decoy.cell = OffBoard;
    battle.unit(GuestSlot).team = Team::Enemy;
    // isEnemy goes by slot, not by team, so the guest stays hidden although he has just been put
    // on the enemy's team.
    for (Unit& unit : battle.CharBattlearray)
        if (unit.isEnemy())
            unit.hidden = false;
    battle.settle();
}

void bringInGuest(Battle& battle) {
    Unit& guest = battle.unit(GuestSlot);
    // There must be a free tile, because front on an empty list is undefined.
    guest.cell = cellsWhere([&](Cell cell) { return battle.isFree(cell); }).front();
    guest.team = Team::Player;
    guest.hidden = false;
}

} // namespace kestrow::showdown
