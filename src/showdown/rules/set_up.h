#pragma once

// Who stands where as a battle begins, and the two turns of the story that change it.

#include "showdown/rules/battle.h"
#include "showdown/rules/battle_arrays.h"

#include <span>

namespace kestrow::showdown {

inline constexpr int GuestSlot = 1;

// The team is of roster indexes, in the order of choice.
Battle setUpBattle(const BattleRecord& record, std::span<const std::size_t> team, const GameState& state);

// The first enemy leaves the board, defeated, and the hidden ones come out. The guest counts for their side
// until he enters, so that nothing they do touches him.
void springAmbush(Battle& battle);
// The guest joins the player's team, on the first free tile.
void bringInGuest(Battle& battle);

} // namespace kestrow::showdown
