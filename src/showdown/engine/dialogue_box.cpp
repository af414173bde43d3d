/*
 * Puts the dialogue's current row into the box and turns taps on it into the advanced signal.
 * Fight calls show to fill the box, or to hide it when there is no row, and countFrame once a
 * frame to run the timer that holds back quick taps.
 */
#include "showdown/engine/dialogue_box.h"

#include "common/cast.h"
#include "showdown/dialogue/speakers.h"

namespace kestrow::showdown {
namespace {

constexpr int FramesBetweenTaps = 4;
constexpr double LowMargin = 10;

} // namespace

DialogueBox::DialogueBox(const Assets& assets, Node& box)
    : assets(assets), box(box), high(box.y), hook(box.released.connect([this] { AdvanceText(); })) {}

void DialogueBox::keepClearOf(const Rect& area) {
    // The overlap is measured from the high place, not from wherever the box stands now.
    standHigh();
    if (box.stageBounds().overlaps(area))
        box.y = StageHeight - box.height() - LowMargin;
}

void DialogueBox::standHigh() {
    box.y = high;
}

void DialogueBox::show(const BattleDialogue& dialogue) {
    const DialogueRow* row = dialogue.row();
    box.visible = row != nullptr;
    if (!row)
        return;
    box["NameBox.Text"].setText(row->speaker);
    box["Dialogue.Text"].setText(row->line);
    box["Dialogue.Arrow"].visible = !dialogue.onLastRow();

    const Speaker* speaker = speakerOf(row->speaker);
    const bool known = speaker != nullptr;
    for (const auto part : {"Dialogue.BG", "Dialogue.Text", "Dialogue.Arrow", "NameBox.BG", "NameBox.Text"})
        box[part].tint = known ? speaker->tint : std::nullopt;
    box["Stranger"].visible = !known;
    box["Portrait"].visible = known;
    if (known)
        box["Portrait.Figure"].setPicture(figureOf(assets, speaker->figure));
}

void DialogueBox::countFrame() {
    // Hidden frames do not count. A tap at a count of 3 is dropped; one at 4 passes and starts the
    // count again from 0.
    if (box.visible && TextTimer < FramesBetweenTaps)
        ++TextTimer;
}

void DialogueBox::AdvanceText() {
    if (TextTimer < FramesBetweenTaps)
        return;
    TextTimer = 0;
    advanced.emit();
}

} // namespace kestrow::showdown
