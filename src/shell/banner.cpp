/*
 * Slides a clip in from above the stage and out again, with each slide's completion starting the
 * next step, from show() to retract() to remove().
 */
#include "shell/banner.h"

namespace kestrow {
namespace {

constexpr double SlideSeconds = 5;

} // namespace

Banner::Banner(Context& context, NodePtr clip, Place place)
    : context(context), clip(std::move(clip)), slide(context.slides) {
    const double room = StageWidth - this->clip->width();
    this->clip->x = place == Place::Left ? 0 : place == Place::Middle ? room / 2 : room;
}

void Banner::show(Node& shell) {
    shell.add(clip).y = -clip->height();
    // Replaces any slide already running on y and drops its completion, so a banner shown again
    // while it leaves is not removed early.
    slide.to(*clip, &Node::y, 0, SlideSeconds, Ease::QuintOut, [this] { retract(); });
}

void Banner::retract() {
    slide.to(*clip, &Node::y, -clip->height(), SlideSeconds, Ease::QuintOut, [this] { remove(); });
    context.console.debug("Finished");
}

void Banner::remove() {
    clip->detach();
    context.console.debug("Award Removed");
}

} // namespace kestrow
