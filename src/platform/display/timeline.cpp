/*
 * Moves a clip through its key frames. Each change of frame ends in pose(), which computes every
 * tracked property from the current frame alone, so jumping to a frame and playing up to it give
 * the same values there.
 */
#include "platform/display/timeline.h"

#include <algorithm>
#include <cmath>

namespace kestrow {

Playhead::Playhead(Node& clip, std::shared_ptr<const Timeline> timeline)
    : clip(clip), timeline(std::move(timeline)), isPlaying(this->timeline->loops) {
    pose();
}

Playhead::Playhead(Node& clip, const Playhead& original)
    : clip(clip), timeline(original.timeline), current(original.current), isPlaying(original.isPlaying) {}

void Playhead::play(int fromFrame) {
    stopAt(fromFrame);
    // Has to follow stopAt(), which clears the flag.
    isPlaying = true;
}

void Playhead::stopAt(int atFrame) {
    current = std::clamp(atFrame, 1, timeline->frames);
    isPlaying = false;
    pose();
}

void Playhead::advance() {
    if (!isPlaying)
        return;
    // In a loop of 24 frames, 24 % 24 + 1 leads back to 1.
    current = timeline->loops ? current % timeline->frames + 1 : std::min(current + 1, timeline->frames);
    pose();
    if (!timeline->loops && current == timeline->frames) {
        isPlaying = false;
        finished.emit();
    }
}

void Playhead::pose() const {
    for (const Timeline::Track& track : timeline->tracks) {
        Node& target = track.child.empty() ? clip : clip[track.child];
        // Finds the first key after the current frame. Before the first key and from the last one
        // on, the nearest value holds.
        const auto next = std::ranges::upper_bound(track.keys, current, {}, &Timeline::Key::frame);
        const Timeline::Key& last = next == track.keys.begin() ? *next : *(next - 1);
        if (!track.property) {
            target.setPicture(*last.picture);
        } else if (next == track.keys.begin() || next == track.keys.end()) {
            target.*track.property = last.value;
        } else {
            // Linear keys at frame 1 with 0 and frame 11 with 100 give t = 5 / 10 at frame 6, so
            // 50.
            const double t = static_cast<double>(current - last.frame) / (next->frame - last.frame);
            target.*track.property = std::lerp(last.value, next->value, eased(next->ease, t));
        }
    }
}

} // namespace kestrow
