/*
 * Draws a chase on the PursuitField clip and turns presses into the signals tilePressed and
 * devilPressed. It reads the Chase by reference and never changes it, so each show method has to
 * be called after the chase has changed. Figures jump to their cells, while the meters and the
 * devil's progress marker glide there by tweens. The block nodes are made once and from then on
 * only moved.
 */
#include "modes/catch_me/field.h"

#include "common/cast.h"
#include "platform/display/timeline.h"

#include <algorithm>

namespace kestrow::catch_me {
namespace {

// Entry i is the figure for the chase's ghosts[i], so the order ties a node to its place in the
// rotation.
constexpr std::array<std::string_view, Ghosts> GhostNames{"devilpursuitleft", "devilpursuitup",
                                                          "devilpursuitright", "devilpursuitdown"};
constexpr int TutorialStage = 0;
constexpr double ReachAlpha = 0.25;
constexpr double DrainSeconds = 0.8;
constexpr double MarkerSeconds = 0.75;

// Pales a figure to shades of lavender.
void makeGhostly(Node& ghost) {
    Node& figure = ghost["Figure"];
    figure.colorMatrix = ColorMatrix{{{{0.5, 0.25, 0, 95}, {0.5, 0.25, 0, 90}, {0.35, 0.15, 0, 175}}}};
    figure.alpha = 0.7;
}

// A step goes to a neighbour, so just one of its parts is not zero. Rows count downwards: a step
// of {0, 1} faces Down.
Facing facingOf(Cell step) {
    if (step.column != 0)
        return step.column > 0 ? Facing::Right : Facing::Left;
    return step.row > 0 ? Facing::Down : Facing::Up;
}

} // namespace

// The clip is declared ahead of the tiles and the two figures because they are looked up in it.
// The chase must outlive the field, as the handlers and show methods go on reading it.
Field::Field(Platform& platform, Node& parent, const Chase& chase)
    : assets(platform.assets),
      chase(chase),
      clip(parent, assets.make("PursuitField")),
      tiles(assets, clip["Floor"], [this](Cell cell) { tilePressed.emit(cell); }),
      joshuapursuit(clip["joshuapursuit"]),
      devilpursuit(clip["devilpursuit"]),
      patternCells(chase.stage.pattern.blocks()),
      tweens(platform.valueTweens) {
    // The tiles are the dusk itself, so those that fade around the hero look lit.
    for (const NodePtr& tile : tiles.node().children())
        tile->setPicture(assets.picture("catch_me/pieces#dusk"));
    showHero();
    devilpursuit.moveTo(cornerOf(chase.devil));
    for (const std::string_view ghost : GhostNames)
        makeGhostly(clip[ghost]);
    layBlocks();

    hooks += devilpursuit.pressed.connect([this] { devilPressed.emit(); });
    // A ghost lies over the devil. If it kept the press, one that he landed on would shield him for good.
    for (std::size_t i = 0; i < GhostNames.size(); ++i)
        hooks += clip[GhostNames[i]].pressed.connect([this, i] {
            // Without this-> the name would mean the constructor's parameter, which the handler
            // does not capture.
            if (this->chase.ghosts[i] == this->chase.devil)
                devilPressed.emit();
        });

    clip["startpursuitlevel.StageID"].setText("Stage " + std::to_string(chase.stage.number));
    if (chase.stage.number == TutorialStage) {
        Node& page = clip->add(assets.make("TutorialScreen1", "tutorialscreen1"));
        makeGhostly(page["GhostLesson.Ghost"]);
        hooks += page.pressed.connect([&page] { page.detach(); });
    }
}

// The caller passes the cell that the hero has left, since the chase already holds the new one and
// the facing comes from the difference.
void Field::showStep(Cell from) {
    joshuapursuit["Figure"].setPicture(figureOf(assets, "Jesse", facingOf(chase.hero - from)));
    showHero();
}

void Field::showHit() {
    showHero();
    joshuapursuit.timeline().play();
    drain(clip["lifemeter"], chase.JoshuaHealth);
}

void Field::showHero() {
    joshuapursuit.moveTo(cornerOf(chase.hero));
}

// Goes over the whole board, so that tiles lit around the hero's former cell turn opaque again.
// Only distance counts here: a neighbour with a ghost on it is lit too, though stepTo refuses it.
void Field::showReach() {
    for (int index = 0; index < BoardTiles; ++index)
        tiles[cellOfTile(index)].alpha = sideBySide(cellOfTile(index), chase.hero) ? ReachAlpha : 1;
}

void Field::showTap() {
    devilpursuit.timeline().play();
    drain(clip["lifemeterdevil"], chase.DevilHealth);
}

void Field::showDodge() {
    // Ghosts not yet left behind have no cell and are passed over.
    for (std::size_t i = 0; i < GhostNames.size(); ++i)
        if (chase.ghosts[i])
            clip[GhostNames[i]].moveTo(cornerOf(*chase.ghosts[i]));
    devilpursuit.moveTo(cornerOf(chase.devil));
    // Over the blocks, so that the player sees where he went even if that is under one.
    Node& smoke = clip["Smoke"];
    smoke.moveTo(devilpursuit.position());
    smoke.visible = true;
    smoke.timeline().play();
}

void Field::showAdvance() {
    placeBlocks();
    Node& meter = clip["devilprogressmeter"];
    Node& marker = meter["Devil"];
    // One advance moves the marker by 2 hundredths of the meter: 4 units on a meter 200 wide, so
    // that 50 advances cover its width.
    tweens.to(marker, &Node::x, marker.x + meter.width() / 100 * DevilProgressFactor, MarkerSeconds,
              Ease::Linear);
}

void Field::removeStartPanel() {
    clip["startpursuitlevel"].detach();
}

void Field::layBlocks() {
    for (std::size_t i = 0; i < patternCells.size() * chase.blocks.topRows().size(); ++i)
        clip["Blocks"].add(assets.make("PursuitBlock"));
    placeBlocks();
}

// Walks the children in the order in which layBlocks added them, first by pattern cell and then by
// set: children 0 and 1 are the first cell in either set. The Blocks node must therefore hold
// nothing else, and its count must stay at the cells times the sets.
void Field::placeBlocks() {
    auto block = clip["Blocks"].children().begin();
    for (const Cell cell : patternCells)
        for (const int top : chase.blocks.topRows())
            (*block++)->moveTo(cornerOf(cell + Cell{0, top}));
}

// Several taps can land before the round is ended and take health below zero; the bar then stops
// at nothing instead of turning over. A health of 80 gives a scale of 0.8.
void Field::drain(Node& meter, double health) {
    tweens.to(meter["Bar"], &Node::scaleX, std::max(health, 0.0) / FullHealth, DrainSeconds, Ease::Linear);
}

} // namespace kestrow::catch_me
