#pragma once

// Plays Showdown by touches, knowing only what the screen shows.

#include "common/cell.h"
#include "support/test_game.h"

namespace kestrow {

// That save, with heroes who fell any enemy at one blow and outlast any battle. It recruits nobody.
GameState withStrongTeam(GameState state);

// "BattleStage5" for 5, "BattleStageRandom2" for 102.
std::string battleMarker(int key);

struct Fighter {
    const Node* node;
    Cell cell;
    bool enemy;
    int ap;
};

// The living units on view, in slot order.
std::vector<Fighter> fighters(TestGame& game);

// On a part of the tile that neither End Turn nor Cancel can cover.
void tapTile(TestGame& game, Cell cell);
void tapThroughDialogue(TestGame& game);
// From the carousel: closes the notices, takes the first heroes on offer, and starts.
void startBattle(TestGame& game, int mostHeroes = 5);
// Ends the turn and waits for the enemies to finish theirs.
void endTurn(TestGame& game);

// From the carousel, or from any of the player's turns with nothing selected, until the results are ready.
// It follows the tutorial if there is one.
void winBattle(TestGame& game);

} // namespace kestrow
