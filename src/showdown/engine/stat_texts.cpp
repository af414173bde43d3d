/*
 * Writes a unit's figures into the text nodes of a panel and colours them. The nodes are looked up
 * by name, so a panel passed in must have children of those names.
 */
#include "showdown/engine/stat_texts.h"

#include "platform/numbers.h"

namespace kestrow::showdown {
namespace {

constexpr Color Ink = 0x2E1A12;
constexpr Color White = 0xFFFFFF;

// Green carries most of a colour's brightness.
bool isBright(Color color) {
    // Takes the middle byte: 0x0000FF gives 0 and so gets a white outline, 0xFFFFFF gives 0xFF and
    // gets the dark one.
    return (color >> 8U & 0xFFU) > 0xA0;
}

Color colorOf(const Factor& factor) {
    return factor.amount > 0 ? RaisedText : factor.amount < 0 ? LoweredText : PlainText;
}

} // namespace

void paintText(Node& text, Color color) {
    TextStyle& style = text.textStyle();
    style.color = color;
    style.outlineColor = isBright(color) ? Ink : White;
}

void showStats(Node& panel, const Unit& unit) {
    panel["Health"].setText(std::to_string(roundHalfUp(unit.Health)));
    panel["TotalHealth"].setText("/" + decimal(unit.TotalHealth));
    panel["Defense"].setText(decimal(unit.DefenseRating()));
    panel["Attack"].setText(decimal(unit.AttackPower()));
    panel["ChargePoints"].setText(std::to_string(unit.ChargePoints));
}

void paintStats(Node& panel, const Unit& unit) {
    paintText(panel["Defense"], colorOf(unit.DefenseFactor));
    paintText(panel["Attack"], colorOf(unit.AttackFactor));
}

} // namespace kestrow::showdown
