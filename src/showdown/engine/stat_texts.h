#pragma once

#include "platform/display/node.h"
#include "showdown/rules/unit.h"

namespace kestrow::showdown {

inline constexpr Color PlainText = 0xFFFFFF;
inline constexpr Color RaisedText = 0x0000FF;
inline constexpr Color LoweredText = 0xFF0000;

// Gives the text that colour, and an outline against which it can be read on any ground.
void paintText(Node& text, Color color);

// The figures that the player's menus and the enemy panel share.
void showStats(Node& panel, const Unit& unit);
// Tells a raised or lowered attack and defense by their colour.
void paintStats(Node& panel, const Unit& unit);

} // namespace kestrow::showdown
