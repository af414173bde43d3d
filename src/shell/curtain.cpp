/*
 * Covers the stage with two panels, swaps the screens behind them and uncovers it again. Two
 * chains start in TransitionClose(): the right panel's tween ends in TransitionOpen(), which swaps
 * the screens, while the timer ends in StartTransitionTimer(), which opens the panels. The left
 * panel's opening tween then leads to TransitionRemove().
 */
#include "shell/curtain.h"

namespace kestrow {
namespace {

struct PanelPlaces {
    double left;
    double right;
};
constexpr PanelPlaces Closed{-20, 240};
constexpr PanelPlaces Open{-280, 500};

} // namespace

Curtain::Curtain(Context& context, Node& shell, Screen& first)
    : context(context),
      shell(shell),
      transitionimg(context.assets.make("TransitionIMG", "transitionimg")),
      inView(&first),
      transitionTimer(context.clock, 1500, [this] { StartTransitionTimer(); }),
      panels(context.slides) {
    shell.add(first.node().shared_from_this());
    shell.add(transitionimg);
}

void Curtain::TransitionClose(Screen& next) {
    // An overtaken change has attached a screen that never came into view, so it goes now; the one
    // in view stays until the swap.
    if (incoming && incoming != inView && incoming != &next)
        takeAway(*incoming);
    incoming = &next;
    busy = true;
    (*transitionimg)["Shield"].visible = true;

    shell.add(transitionimg);
    if (incoming != inView)
        shell.add(next.node().shared_from_this()).visible = false;
    panels.to((*transitionimg)["Right"], &Node::x, Closed.right, 1, Ease::QuintOut,
              [this] { TransitionOpen(); });
    panels.to((*transitionimg)["Left"], &Node::x, Closed.left, 1);
    // The timer's 1.5 seconds must outlast the closing tween: opening the right panel replaces
    // that tween, and would drop the swap with its completion.
    transitionTimer.restart();
}

void Curtain::TransitionOpen() {
    if (inView != incoming)
        takeAway(*inView);
    inView = incoming;
    incoming = nullptr;
    inView->node().visible = true;
    (*transitionimg)["Shield"].visible = false;
    swapped.emit();
    raise();
}

void Curtain::StartTransitionTimer() {
    // Timers repeat, so without this the panels would be sent open again every 1.5 seconds.
    transitionTimer.stop();
    panels.to((*transitionimg)["Left"], &Node::x, Open.left, 1, Ease::QuintOut,
              [this] { TransitionRemove(); });
    panels.to((*transitionimg)["Right"], &Node::x, Open.right, 1);
}

void Curtain::TransitionRemove() {
    transitionimg->detach();
    busy = false;
    context.console.debug("Transition Removed");
}

void Curtain::takeAway(Screen& screen) {
    screen.node().detach();
    screen.node().visible = false;
    screen.handleLeft();
}

} // namespace kestrow
