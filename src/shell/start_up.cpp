/*
 * Runs what is seen before the game: a bar that loads a share of the assets in each frame, and
 * splash clips that follow one another. Each of the two emits its own signal when it is through.
 */
#include "shell/start_up.h"

#include "platform/display/timeline.h"

namespace kestrow {

ThePreloader::ThePreloader(Context& context, double fullWidth)
    : context(context),
      fullWidth(fullWidth),
      clip(context.stage.root(), context.assets.make("ThePreloader", "preloader")),
      fade(context.slides),
      frameHook(context.clock.everyFrame.connect([this] { everyFrame(); })) {
    clip["mcPreloaderBar"].area.width = 0;
}

void ThePreloader::everyFrame() {
    const auto [loaded, total] = context.device.loadSome();
    // Without a total there is no share to show; the hook stays, so the next frame asks again.
    if (total == 0)
        return;
    clip["mcPreloaderBar"].area.width = fullWidth * static_cast<double>(loaded) / static_cast<double>(total);
    if (loaded == total) {
        // Unhooked first, so that no later frame starts the fade a second time.
        frameHook.reset();
        fade.to(*clip, &Node::alpha, 0, 1, Ease::In, [this] { preloaderFinished.emit(); });
    }
}

void PrerollSponsors::preroll() {
    static constexpr std::array Clips{"PrerollXan", "PrerollTovmark"};
    clip.reset();
    if (index == Clips.size()) {
        prerollComplete.emit();
        return;
    }
    clip = Piece(context.stage.root(), context.assets.make(Clips[index++]));
    clip->moveTo({(StageWidth - clip->width()) / 2, (StageHeight - clip->height()) / 2});
    clip->timeline().play();
    // The end of each clip calls back here, until index has passed the last one.
    finished = clip->timeline().finished.connect([this] { preroll(); });
}

} // namespace kestrow
