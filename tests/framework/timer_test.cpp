/*
 * Tests timers, scopes, the object pool and tweens against simulated time. A scope owns the timers
 * started through it and stops them when it ends, while an fw::Timer made directly waits for fire.
 * The step lengths leave a small margin around each due time, since time advances in frames. Live
 * and running counts show whether spent timers are really released.
 */
#include "framework/live_counts.h"
#include "framework/probes.h"
#include "framework/timer/timer_manager.h"
#include "framework/tween.h"
#include "framework/util/object_pool.h"

namespace test {
namespace {

struct TimerTest : RuntimeTest {
    fw::Scope scope;
    int calls = 0;
    // Kept as a member so that a test can replace it, even with a function that starts itself
    // again.
    std::function<void()> count = [this] { ++calls; };
};

TEST_F(TimerTest, ACountedTimerFiresOnTimeAndLeaves) {
    std::vector<std::pair<int, int>> ticks;
    scope.every(
        0.5, [&](const fw::Tick& tick) { ticks.emplace_back(tick.times, tick.left); }, 3);
    // A count of 0 means no firings at all, not an endless timer, and it must not stay among the
    // running ones.
    scope.every(0, count, 0);
    step(0.47);
    EXPECT_THAT(ticks, IsEmpty());
    step(1.03);
    // Due at 0.5, 1.0 and 1.5 seconds; the two steps add up to 1.5. The first number counts
    // firings from 1, the second those still to come.
    EXPECT_THAT(ticks, ElementsAre(std::pair(1, 2), std::pair(2, 1), std::pair(3, 0)));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(fw::TimerManager::getInstance().runningCount(), 0);
}

TEST_F(TimerTest, TimeSpentAwayFiresOnceWithoutCatchingUp) {
    std::vector<double> elapsed;
    scope.every(2, [&](const fw::Tick& tick) { elapsed.push_back(tick.elapsed); });
    // 120 seconds would hold sixty intervals of 2. The timer fires once with all of that time in
    // elapsed and then returns to its normal interval, while curTime ignores the added time.
    fw::TimerManager::getInstance().appendElapsedTime(120);
    step(2.1);
    EXPECT_THAT(elapsed, ElementsAre(testing::Gt(120), testing::DoubleNear(2, 0.01)));
    EXPECT_EQ(fw::TimerManager::getInstance().curTime(), pf::SteppedClock::DEFAULT_START + 2);
}

TEST_F(TimerTest, CallingNowUsesUpAFiringAndNeverMakesATimerEndless) {
    fw::Timer timer(count, 0, 1);
    // The limit is a single firing, yet calling now twice gives two calls. That must not push the
    // remaining count into an endless state: after fire, a second of frames adds no further calls.
    timer.setCallNow();
    timer.setCallNow();
    timer.fire();
    step(1);
    EXPECT_EQ(calls, 2);
}

TEST_F(TimerTest, FiringTwiceKeepsTheSpeedAndAssigningStopsTheOldTimer) {
    fw::Timer timer = scope.every(0, count);
    timer.remove();
    timer.fire();
    // The second fire must not schedule the timer twice, or this one frame would count 2.
    timer.fire();
    step();
    // Assigning over the handle has to stop the old every-frame timer; otherwise the next step
    // would raise calls again.
    timer = scope.after(10, count);
    step();
    EXPECT_EQ(calls, 1);
}

TEST_F(TimerTest, AStoppedTimerGoesOnWhereItStoppedAndASpentOneStaysSpent) {
    std::vector<int> left;
    fw::Timer timer([&](const fw::Tick& tick) { left.push_back(tick.left); }, 1, 2);
    timer.setCallNow();
    timer.fire();
    // Of the one-second interval 0.6 has passed. The five seconds while removed do not count, and
    // 0.45 more makes 1.05, so the second and last firing comes. Firing the spent timer again does
    // nothing.
    step(0.6);
    timer.remove();
    step(5);
    timer.fire();
    step(0.45);
    EXPECT_THAT(left, ElementsAre(1, 0));
    timer.fire();
    step(3);
    EXPECT_THAT(left, ElementsAre(1, 0));
}

TEST_F(TimerTest, ACallbackMayStopItselfEndItsScopeOrThrow) {
    auto owner = std::make_unique<fw::Scope>();
    scope.after(0, [] { throw fw::Error("boom"); });
    scope.every(0, [&](const fw::Tick& tick) {
        ++calls;
        tick.stop();
    });
    // Destroys the scope that owns the running callback. The timer after it in the same scope must
    // not run any more, so the single call comes from the timer that stops itself, and the
    // throwing one disturbs neither.
    owner->every(0, [&] { owner.reset(); });
    owner->every(0, count);
    step(1);
    EXPECT_EQ(calls, 1);
    expectReport("boom");
}

TEST_F(TimerTest, TimersThatStartEachOtherDoNotHangTheFrame) {
    count = [this] {
        ++calls;
        scope.after(0, count);
    };
    count();
    step();
    // One call was made directly, so at least two came from timers within the step. It must still
    // return, although each call starts another timer due at once.
    EXPECT_GT(calls, 2);
}

TEST_F(TimerTest, ASpentTimerLetsGoOfItsCallbackBeforeItsScopeEnds) {
    // Other parts of the runtime may have timers of their own, so the counts are compared with
    // this starting value.
    const int before = fw::liveTimerCount();
    const auto held = std::make_shared<int>(0);
    scope.after(0.1, [held] {});
    scope.every(1, count);
    EXPECT_EQ(fw::liveTimerCount(), before + 2);
    step(0.5);
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_EQ(fw::liveTimerCount(), before + 1);
    scope.endScope();
    EXPECT_EQ(fw::liveTimerCount(), before);
}

TEST_F(TimerTest, ThePoolGivesTheNewestBackAndEmptiesEveryMinute) {
    auto& pool = fw::ObjectPool<int>::getInstance();
    const auto first = std::make_shared<int>(1), second = std::make_shared<int>(2);
    // second is handed in twice but kept once: the pool gives back second, then first.
    for (const auto& object : {first, second, second}) pool.freeObject("a", object);
    EXPECT_EQ(pool.getObject("a"), second);
    EXPECT_EQ(pool.getObject("a"), first);
    pool.freeObject("a", first);
    step(60);
    EXPECT_EQ(pool.getObject("a"), nullptr);
}

TEST_F(TimerTest, ATweenWaitsThenChangesOnlyWhatItNames) {
    const auto node = fw::currentState().getLayer(fw::Layer::Game)->add();
    node->setPosition(1, 2);
    // The delay of 1 and the duration of 0.5 end at 1.5 seconds, so nothing has moved at 0.9 and
    // all is done at 1.6. y is not named and stays 2; scale wins over scaleX.
    fw::Tween::to(node, 0.5, {.x = 10, .opacity = 0, .scale = 2, .scaleX = 5, .delay = 1, .onComplete = count});
    step(0.9);
    EXPECT_EQ(node->x(), 1);
    step(0.7);
    EXPECT_EQ(node->position(), pf::Vec2(10, 2));
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_EQ(node->scaleX(), 2);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace test
