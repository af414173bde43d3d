#pragma once

// The way from the map into a level, by touches.

#include "support/test_game.h"

namespace kestrow {

// A save in which all 62 markers are open and no notice, banner or award is pending. Every battle of the main
// road but the last holds one diamond, and Powell, Austin and Malcolm have joined, as they would have.
GameState openWorld();

// Drags the map until that marker, such as "PicStage3", is as near the middle of the stage as it will go.
void dragToMarker(TestGame& game, std::string_view marker);
// Brings the marker into view and taps it, which opens its info box.
void selectLevel(TestGame& game, std::string_view marker);
// Selects the level and enters it, skips a scene if one comes, and waits for the curtain.
void enterLevel(TestGame& game, std::string_view marker);

} // namespace kestrow
