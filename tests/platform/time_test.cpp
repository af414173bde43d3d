/*
 * Drives timers and tweens by hand, one frame per advance, so that each expected value follows
 * from a frame count. Sixty frames make one second. The timer cases compare tick times, the tween
 * cases compare values and completions, and the last case checks the range of random draws.
 */
#include "platform/display/node.h"
#include "platform/random.h"
#include "platform/time/clock.h"
#include "platform/time/tween.h"

#include <gmock/gmock.h>

#include <set>

namespace kestrow {
namespace {

void run(auto& clock, int frames) {
    for (int frame = 0; frame < frames; ++frame)
        clock.advance();
}

TEST(Timers, GetEveryTickThatIsDueInOrderOfTime) {
    Clock clock;
    int fastTicks = 0;
    std::vector<int> seenBySlow;
    Timer fast(clock, 1, [&] { ++fastTicks; });
    // The second tick falls at 801 ms, level with the 801st fast one, and must run before it,
    // hence 800.
    Timer slow(clock, 400.5, [&] { seenBySlow.push_back(fastTicks); });
    slow.start();
    fast.start();
    run(clock, 60);
    EXPECT_EQ(fastTicks, 1000);
    EXPECT_THAT(seenBySlow, testing::ElementsAre(400, 800));
}

TEST(Timers, KeepTheirScheduleOnStartButNotOnANewPeriodAndMayDestroyThemselves) {
    Clock clock;
    std::vector<std::int64_t> ticks;
    std::optional<Timer> timer;
    timer.emplace(clock, 500, [&] {
        ticks.push_back(clock.milliseconds());
        if (ticks.size() == 2)
            timer.reset();
    });
    timer->start();
    run(clock, 15);
    timer->start();
    run(clock, 30);
    // The wait begins anew here, at 750 ms, so the next tick comes at 1050 and not at 800.
    timer->setPeriod(300);
    run(clock, 120);
    EXPECT_THAT(ticks, testing::ElementsAre(500, 1050));
    EXPECT_EQ(clock.runningTimers(), 0U);
}

TEST(Tweens, ANewOneTakesOverAndDropsTheOldCompletion) {
    TweenGroup group;
    Tweener tweener(group);
    double value = 0;
    std::string done;
    tweener.to(value, 100, 1, Ease::Linear, [&] { done += "old"; });
    run(group, 30);
    // Starts from the 50 reached so far; halfway, QuintOut has covered 1 - 0.5^5 = 0.96875 of the
    // remaining 32, which gives 81.
    tweener.to(value, 82, 1, Ease::QuintOut, [&] { done += "new"; });
    run(group, 30);
    EXPECT_NEAR(value, 81, 1e-6);
    run(group, 30);
    EXPECT_EQ(value, 82);
    EXPECT_EQ(done, "new");
}

TEST(Tweens, StandStillUntilEveryHoldIsLiftedAndFollowTheTimeScale) {
    TweenGroup group;
    Tweener tweener(group);
    double held = 0;
    double later = 0;
    tweener.to(held, 60, 1, Ease::Linear);
    group.pause(Hold::Paused);
    // Begun after the pause, so that hold does not bind it; the Inactive hold stops both tweens,
    // and lifting it frees only this one.
    tweener.to(later, 60, 1, Ease::Linear);
    group.pause(Hold::Inactive);
    group.resume(Hold::Inactive);
    run(group, 10);
    EXPECT_EQ(held, 0);
    EXPECT_NEAR(later, 10, 1e-6);
    group.resume(Hold::Paused);
    group.timeScale = 4;
    run(group, 10);
    EXPECT_NEAR(held, 40, 1e-6);
}

TEST(Tweens, EndSilentlyWithTheirNodeOrTheirOwner) {
    TweenGroup group;
    Tweener tweener(group);
    std::optional<Tweener> doomed(group);
    NodePtr node = Node::make();
    double first = 0;
    double second = 0;
    tweener.to(*node, &Node::x, 1, 0, Ease::Linear, [] { FAIL(); });
    // Destroys another tweener while the group is still advancing, before that one's completion
    // may run.
    tweener.to(first, 1, 0, Ease::Linear, [&] { doomed.reset(); });
    doomed->to(second, 1, 0, Ease::Linear, [] { FAIL(); });
    node.reset();
    group.advance();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(group.size(), 0U);
}

TEST(Chance, ReachesBothBounds) {
    Random random(7);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw)
        seen.insert(random.RandomNumber(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
}

} // namespace
} // namespace kestrow
