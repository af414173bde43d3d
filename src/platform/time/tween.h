#pragma once

#include "platform/time/ease.h"

#include <functional>
#include <memory>
#include <vector>

namespace kestrow {

class Node;
class Tweener;

// Why tweens stand still. Each reason is lifted on its own, so that coming back to the game does not set a
// paused level going.
enum class Hold : unsigned { Paused = 1, Inactive = 2 };

// Tweens that share a time scale and are paused together.
class TweenGroup {
public:
    // Moves every tween a frame on, then runs the completions in the order in which their tweens began.
    void advance();

    // Holds the tweens that run now. One that starts later runs.
    void pause(Hold reason);
    void resume(Hold reason);
    bool paused() const { return holds != 0; }

    std::size_t size() const;

    double timeScale = 1;

private:
    friend class Tweener;

    struct Tween {
        const Tweener* owner;
        std::weak_ptr<const void> lifetime; // Of whatever holds the value.
        double* value;
        double from, to, seconds;
        Ease ease;
        std::function<void()> done;
        double elapsed = 0;
        unsigned holds = 0;
        bool arrived = false;
    };

    std::vector<Tween> tweens;
    unsigned holds = 0;
};

// Starts tweens in a group and takes them away when it dies. A new tween of a value starts from where the
// value stands and replaces the one that runs on it, whose completion is dropped.
class Tweener {
public:
    explicit Tweener(TweenGroup& group) : group(group) {}
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;
    ~Tweener() { stopAll(); }

    // `to(door, &Node::x, 240, 1)`. The tween ends silently if the node dies first.
    void to(Node& node, double Node::*property, double target, double seconds, Ease ease = Ease::QuintOut,
            std::function<void()> done = {});
    // For a plain number, which must live as long as this tweener.
    void to(double& value, double target, double seconds, Ease ease = Ease::QuintOut,
            std::function<void()> done = {});

    void stop(const double& value);
    void stopAll();
    bool running(const double& value) const;

private:
    TweenGroup& group;
    std::shared_ptr<const void> lifetime = std::make_shared<char>();
};

} // namespace kestrow
