#include "story/cutscenes/performance.h"

#include <algorithm>
#include <utility>

namespace kestrow::story {
namespace {

constexpr int TitleStep = 0;
constexpr int OpeningStep = 1;
constexpr int FirstRowStep = 2;

// A tap counts once more than this many frames have passed, so that one bounce of the finger loses no row.
constexpr int TapRest = 10;
constexpr int LimiterTop = 300;

constexpr double UncoverSeconds = 0.25;
constexpr double BoxSeconds = 1.5;
constexpr double CoverSeconds = 3.5;
constexpr Point Parked{900, 900};

bool movesOn(const Cue& cue) {
    return std::holds_alternative<Walk>(cue) || std::holds_alternative<Hop>(cue) ||
           std::holds_alternative<MoveOn>(cue);
}

} // namespace

Performance::Performance(Context& context, const Script& script)
    : context(context),
      script(script),
      table(loadDialogueTable(context.assets, "scene" + std::to_string(script.number))),
      clip(context.assets.make(script.symbol, "scenetype" + std::to_string(script.number))),
      overlay(clip["Overlay"]),
      counter(context.scene.CutsceneCounter),
      fades(context.valueTweens) {
    for (const Turn& entry : script.cast) {
        figures.try_emplace(entry.figure, context, clip[entry.figure]);
        obey(entry);
    }
    hooks += clip->pressed.connect([this] { DialougeProgress(); });
    hooks += clip["Skip"].released.connect([this] { SkipCutscene(); });
}

void Performance::everyFrame() {
    if (!playing())
        return;
    CutsceneLimiter = std::min(CutsceneLimiter + 1, LimiterTop);

    // Not alternatives: one that moves the counter lets a later one run in the same frame.
    if (counter == TitleStep) {
        CutsceneLimiter = TapRest + 1;
        // Begun anew each frame, so the cover thins gently and is only gone a moment after the first tap.
        fades.to(overlay, &Node::alpha, 0, UncoverSeconds, Ease::Linear);
    }
    if (counter == OpeningStep && overlay.alpha == 0)
        open();
    if (counter == FirstRowStep && CutsceneLimiter >= TapRest)
        tapsOn = true;
    for (const Step& step : script.steps)
        if (counter == step.at && CutsceneLimiter >= step.delay)
            perform(step);
    clip["Dialogue.Arrow"].visible = tapsOn && counter < script.fadeStep;
    close();
}

void Performance::DialougeProgress() {
    if (!playing() || !tapsOn)
        return;
    context.console.debug("Clicked");
    // The opening cannot be tapped past: it is what brings the dialogue box in.
    if (CutsceneLimiter <= TapRest || counter == OpeningStep)
        return;
    if (!std::exchange(begun, true))
        fades.to(clip["Title"], &Node::alpha, 0, UncoverSeconds, Ease::Linear);
    moveOn();
    context.console.debug("New Counter Val is " + std::to_string(counter));
}

void Performance::SkipCutscene() {
    // Before the first press, this is the finger that started the scene from the map.
    if (!playing() || !begun)
        return;
    CutsceneLimiter = LimiterTop;
    counter = script.fadeStep;
}

void Performance::moveOn() {
    ++counter;
    CutsceneLimiter = 0;
}

void Performance::open() {
    overlay.moveTo(Parked);
    showRow(0);
    for (const char* box : {"Name", "Dialogue"})
        fades.to(clip[box], &Node::alpha, 1, BoxSeconds, Ease::Linear);
    tapsOn = false;
    moveOn();
}

// A step that does not move on is performed again on every frame, to the same effect.
void Performance::perform(const Step& step) {
    if (step.row)
        showRow(*step.row);
    for (const Cue& cue : step.cues)
        std::visit([this](const auto& order) { obey(order); }, cue);
    if (std::ranges::any_of(step.cues, movesOn))
        moveOn();
}

// The last three values of the counter: the cover starts to fade in, it is waited for, and the scene ends.
// Taps hurry these along like any others.
void Performance::close() {
    if (counter == script.fadeStep && CutsceneLimiter >= script.fadeDelay) {
        overlay.moveTo({0, 0});
        overlay["Farewell"].visible = true;
        fades.to(overlay, &Node::alpha, 1, CoverSeconds, Ease::Linear);
        ++counter;
    }
    if (counter == script.fadeStep + 1 && overlay.alpha >= 1)
        ++counter;
    if (counter == script.fadeStep + 2) {
        context.scene = SceneState::played(script.number);
        script.handOver(context);
    }
}

void Performance::showRow(std::size_t row) {
    clip["Name.Text"].setText(table.at(row).speaker);
    clip["Dialogue.Text"].setText(table.at(row).line);
}

void Performance::obey(const Turn& turn) {
    figures.at(turn.figure).face(turn.facing);
}

void Performance::obey(const Walk& walk) {
    tapsOn = false;
    figures.at(walk.figure).walk(walk.dx, walk.dy, walk.seconds, [this] { tapsOn = true; });
}

void Performance::obey(const Hop& hop) {
    figures.at(hop.figure)
        .hop(
            hop.times, [this] { tapsOn = false; }, [this] { tapsOn = true; });
}

void Performance::obey(const Hide& hide) {
    clip[hide.path].alpha = 0;
}

void Performance::obey(const Show& show) {
    clip[show.path].alpha = 1;
}

} // namespace kestrow::story
