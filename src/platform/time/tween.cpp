/*
 * Moves numbers towards a target frame by frame and runs a completion when one arrives. A Tweener
 * adds entries to its group's vector, and the group's advance() steps them and removes the
 * finished ones. An entry writes through a bare pointer, so it also keeps a weak reference to the
 * node or tweener, and expired entries are erased before a frame writes anything.
 */
#include "platform/time/tween.h"

#include "platform/display/node.h"
#include "platform/time/clock.h"

#include <algorithm>

namespace kestrow {

void TweenGroup::advance() {
    std::erase_if(tweens, [](const Tween& tween) { return tween.lifetime.expired(); });
    for (Tween& tween : tweens) {
        if (tween.holds != 0)
            continue;
        // At a time scale of 2, a one-second tween arrives after 30 frames. One of 0 seconds
        // arrives on its first frame, so nothing is divided by 0.
        tween.elapsed += timeScale / FramesPerSecond;
        // Sixty sixtieths do not quite add up to one.
        tween.arrived = tween.elapsed >= tween.seconds - 1e-9;
        *tween.value = tween.arrived ? tween.to
                                     : tween.from + (tween.to - tween.from) *
                                                        eased(tween.ease, tween.elapsed / tween.seconds);
    }

    // A completion may start and stop tweens, so the search begins anew after each.
    for (;;) {
        const auto tween = std::ranges::find_if(tweens, &Tween::arrived);
        if (tween == tweens.end())
            return;
        // Moved out before the erase, because the completion runs once its entry is gone and may
        // itself change the vector.
        const auto done = std::move(tween->done);
        const bool alive = !tween->lifetime.expired();
        tweens.erase(tween);
        if (done && alive)
            done();
    }
}

void TweenGroup::pause(Hold reason) {
    holds |= static_cast<unsigned>(reason);
    for (Tween& tween : tweens)
        tween.holds |= static_cast<unsigned>(reason);
}

void TweenGroup::resume(Hold reason) {
    holds &= ~static_cast<unsigned>(reason);
    for (Tween& tween : tweens)
        tween.holds &= ~static_cast<unsigned>(reason);
}

std::size_t TweenGroup::size() const {
    return tweens.size();
}

void Tweener::to(Node& node, double Node::*property, double target, double seconds, Ease ease,
                 std::function<void()> done) {
    to(node.*property, target, seconds, ease, std::move(done));
    // The other overload has just put this entry last, tied to the tweener; a node may die sooner,
    // so the entry follows the node instead.
    group.tweens.back().lifetime = node.weak_from_this();
}

void Tweener::to(double& value, double target, double seconds, Ease ease, std::function<void()> done) {
    stop(value);
    group.tweens.push_back({this, lifetime, &value, value, target, seconds, ease, std::move(done)});
}

void Tweener::stop(const double& value) {
    std::erase_if(group.tweens, [&](const auto& tween) { return tween.value == &value; });
}

void Tweener::stopAll() {
    std::erase_if(group.tweens, [this](const auto& tween) { return tween.owner == this; });
}

bool Tweener::running(const double& value) const {
    return std::ranges::any_of(
        group.tweens, [&](const auto& tween) { return tween.value == &value && !tween.lifetime.expired(); });
}

} // namespace kestrow
