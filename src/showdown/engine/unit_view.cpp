/*
 * Draws one unit and runs the effects that belong to it alone. The fades, the blink and the spin
 * change only numbers kept here or the unit itself, and show() turns those into what is drawn, so
 * they are seen only while show() keeps being called. The floating number works the other way: its
 * tweens write straight to its node.
 */
#include "showdown/engine/unit_view.h"

#include "platform/display/timeline.h"
#include "showdown/engine/stat_texts.h"

namespace kestrow::showdown {
namespace {

constexpr Point Graveyard{-100, -100};
constexpr Glow SelectionGlow{.color = 0xCDC673, .blur = 7, .strength = 1};
constexpr double FallSeconds = 1.5;
constexpr double VanishSeconds = 0.5;

constexpr double TickMilliseconds = 100;
// Even, because odd counts are the dark ones: 8 ticks of 100 ms give four dark spells and end with
// the unit drawn.
constexpr int BlinkTicks = 8;
// A multiple of the four facings. Sixteen ticks make four full turns, and the last takes place 15
// % 4 = 3, Facing::Down.
constexpr int SpinTicks = 16;
constexpr std::array SpinOrder{Facing::Left, Facing::Up, Facing::Right, Facing::Down};
// showFigure() indexes this by the distance from Facing::Right, so the order must be that of the
// enumerators.
constexpr std::array<std::string_view, 4> FacingNames{"Right", "Down", "Left", "Up"};

// A loss sinks from the top to the bottom, and a gain rises.
constexpr double NumberTop = -10;
constexpr double NumberBottom = 30;
constexpr double NumberRest = 10;
constexpr double NumberSeconds = 2;

Color colorOf(const cue::Number& number) {
    switch (number.stat) {
    case Stat::Attack: return number.gain ? 0xFFFF00 : 0x8B8B00;
    case Stat::Defense: return number.gain ? 0x00FF00 : 0x006400;
    case Stat::Health: break;
    }
    return number.gain ? 0x0000FF : 0xFF0000;
}

// The count drops by one at each pip: 2 points light the first two pips and no more. Zero or less
// lights none.
void showPips(Node& meter, int points) {
    for (const NodePtr& pip : meter.children())
        pip->visible = points-- > 0;
}

} // namespace

// The bar's width is read here, before show() first narrows it, and stands for full health from
// then on.
UnitView::UnitView(Platform& platform, Node& layer, Unit& unit)
    : assets(platform.assets),
      unit(unit),
      clip(layer, assets.make(unit.isEnemy() ? "BattleCharacterEnemy" : "BattleCharacter",
                              "Unit" + std::to_string(unit.slot))),
      body(clip["Body"]),
      figure(body["Down"]),
      bar(clip["HealthMeter.Bar"]),
      HealthBarWidth(bar.area.width),
      shownCell(unit.cell),
      pausable(platform.valueTweens),
      running(platform.slides),
      blinkTimer(platform.clock, TickMilliseconds, [this] { BlinkTimerFunc(); }),
      spinTimer(platform.clock, TickMilliseconds, [this] { SpinTimerFunc(); }) {
    body.name = unit.Name;
}

void UnitView::show(Focus focus) {
    // A fallen unit keeps its place while it fades. Once fall() has set its cell to OffBoard, the
    // clip is parked in the Graveyard.
    clip->moveTo(onBoard(unit.cell) || unit.CharacterActive ? cornerOf(unit.cell) : Graveyard);
    clip->visible = !unit.hidden;
    clip->alpha = BlinkCount % 2 == 1 ? 0 : presence * solidity;

    showFigure();
    figure.glow = focus == Focus::Selected ? std::optional(SelectionGlow) : std::nullopt;
    clip["Brackets"].visible = focus != Focus::None;

    bar.area.width = HealthBarWidth * unit.Health / unit.TotalHealth;
    showPips(clip["ChargeMeter"], unit.ChargePoints);
    showPips(clip["SpecialMeter"], unit.SpecialPoints);
    clip["Inactive"].visible = !unit.Attacking;
    clip["Attack"].visible = unit.Attacking;
}

// shownFacing starts empty, so the first call always sets the picture.
void UnitView::showFigure() {
    // A move takes no time, so a hop draws the eye to where the unit has landed.
    if (shownCell != unit.cell)
        body.timeline().play();
    shownCell = unit.cell;

    if (shownFacing == unit.LookDirection)
        return;
    shownFacing = unit.LookDirection;
    figure.setPicture(figureOf(assets, unit.look(), unit.LookDirection));
    figure.name = FacingNames.at(static_cast<int>(unit.LookDirection) - static_cast<int>(Facing::Right));
}

void UnitView::floatNumber(const cue::Number& number) {
    Node& HPChange = clip["HPChange"];
    HPChange["Text"].setText((number.gain ? "+" : "-") + std::to_string(number.amount));
    paintText(HPChange["Text"], colorOf(number));
    HPChange.visible = true;
    HPChange.alpha = 1;
    HPChange.y = number.gain ? NumberBottom : NumberTop;
    pausable.to(HPChange, &Node::y, number.gain ? NumberTop : NumberBottom, NumberSeconds, Ease::Linear);
    pausable.to(HPChange, &Node::alpha, 0, NumberSeconds, Ease::Linear, [&HPChange] {
        HPChange.visible = false;
        HPChange.alpha = 1;
        HPChange.y = NumberRest;
    });
    if (!number.gain && number.stat == Stat::Health)
        figure.timeline().play();
}

void UnitView::vanish(std::function<void()> whenGone) {
    // The callback runs while solidity is 0, so a change of tile made in it is not seen.
    running.to(solidity, 0, VanishSeconds, Ease::Linear, [this, whenGone = std::move(whenGone)] {
        running.to(solidity, 1, VanishSeconds, Ease::Linear);
        whenGone();
    });
}

void UnitView::fadeIn(double seconds) {
    presence = 0;
    pausable.to(presence, 1, seconds, Ease::Linear);
}

void UnitView::fall() {
    // The tile is given up only when the fade ends, so Battle::unitAt() still finds the unit there
    // for those 1.5 seconds.
    pausable.to(presence, 0, FallSeconds, Ease::Linear, [this] { unit.cell = OffBoard; });
}

void UnitView::blink() {
    BlinkCount = 0;
    blinkTimer.restart();
}

void UnitView::spin() {
    SpinCount = 0;
    spinTimer.restart();
}

void UnitView::BlinkTimerFunc() {
    if (++BlinkCount == BlinkTicks)
        blinkTimer.stop();
}

void UnitView::SpinTimerFunc() {
    // This turns the unit itself, and showFigure() then changes the picture to match.
    unit.LookDirection = SpinOrder.at(SpinCount % SpinOrder.size());
    if (++SpinCount == SpinTicks)
        spinTimer.stop();
}

} // namespace kestrow::showdown
