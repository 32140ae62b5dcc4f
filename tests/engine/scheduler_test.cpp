/*
 * Exercises the engine's scheduler: one-shot and repeating timers, coroutines, their handles, and
 * work tied to an owning object. Tests queue work, advance the engine by a fixed number of 0.1 s
 * frames, and compare counters or logged steps with the number worked out by hand. Game time can
 * be slowed or stopped through the time scale to tell it apart from real time. The callbacks write
 * to locals by reference, so those locals have to live as long as frames are run.
 */
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core_probe.hpp"
#include "engine/core/small_object_pool.hpp"

namespace qv::test {
namespace {

using ::testing::ElementsAre;

class SchedulerTest : public ::testing::Test, public CoreFixture {
protected:
    Scheduler& scheduler() { return engine.scheduler(); }
    // With the default step, a delay of 0.25 s falls due on the third frame and one of 0.05 s on
    // the first.
    void Frames(int n, double dt = 0.1) {
        for (int i = 0; i < n; ++i) engine.Tick(dt);
    }
};

TEST_F(SchedulerTest, AfterFiresOnceWhenDueInItsClock) {
    int scaled = 0, real = 0;
    RoutineHandle h = scheduler().After(0.25, [&] { ++scaled; });
    scheduler().After(0.25, [&] { ++real; }, TimeKind::Real);
    engine.time().timeScale = 0.5;
    Frames(2);
    EXPECT_EQ(real, 0);
    Frames(1);  // 0.3 s real, 0.15 s game
    EXPECT_EQ(real, 1);
    EXPECT_EQ(scaled, 0);
    EXPECT_TRUE(h.running());
    // Five frames at half speed make 0.25 s of game time, just enough for the scaled timer.
    Frames(2);
    EXPECT_EQ(scaled, 1);
    EXPECT_FALSE(h.running());
    Frames(10);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(real, 1);
}

TEST_F(SchedulerTest, NextFrameRunsInTheFollowingFrameOnly) {
    std::vector<std::string> order;
    scheduler().NextFrame([&] {
        order.push_back("first");
        // Queued from inside a running callback, this must wait for another frame; were it run in
        // the same pass, both entries would appear after one frame.
        scheduler().NextFrame([&] { order.push_back("second"); });
    });
    EXPECT_TRUE(order.empty());
    Frames(1);
    EXPECT_THAT(order, ElementsAre("first"));
    Frames(1);
    EXPECT_THAT(order, ElementsAre("first", "second"));
    Frames(3);
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(SchedulerTest, EveryRepeatsUntilStopped) {
    int scaled = 0, real = 0;
    RoutineHandle h = scheduler().Every(0.2, [&] { ++scaled; });
    RoutineHandle r = scheduler().Every(0.2, [&] { ++real; }, TimeKind::Real);
    Frames(10);  // one second
    EXPECT_EQ(scaled, 5);
    EXPECT_EQ(real, 5);
    // The scaled timer is stopped before the clock is frozen, so the next ten frames add five
    // ticks to the real one alone.
    h.Stop();
    EXPECT_FALSE(h.running());
    engine.time().timeScale = 0;
    Frames(10);
    EXPECT_EQ(scaled, 5);
    EXPECT_EQ(real, 10);
    r.Stop();
    r.Stop();  // a second stop is harmless
    Frames(5);
    EXPECT_EQ(real, 10);
    EXPECT_EQ(scheduler().ActiveCount(), 0u);
}

TEST_F(SchedulerTest, CallbackMayStopItselfAndStartMore) {
    int ticks = 0, spawned = 0;
    // Declared before the call so that the callback can capture it; the first tick comes in a
    // later frame, when the handle has been assigned.
    RoutineHandle h;
    h = scheduler().Every(0.1, [&] {
        // Stopping doesn't cut the current call short: the third tick still queues its 20 timers,
        // which gives 3 * 20 = 60.
        if (++ticks == 3) h.Stop();
        for (int i = 0; i < 20; ++i) scheduler().After(0.05, [&] { ++spawned; });  // grows the table mid-tick
    });
    Frames(10);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(spawned, 60);
}

TEST_F(SchedulerTest, OldHandleDoesNotStopAReusedEntry) {
    int fired = 0;
    RoutineHandle old = scheduler().After(0.05, [] {});
    Frames(1);
    RoutineHandle reused = scheduler().After(0.05, [&] { ++fired; });
    // The first timer has already fired, so its entry is free for the second one to take. A stale
    // handle must not be able to end whatever lives there now.
    old.Stop();
    EXPECT_TRUE(reused.running());
    Frames(1);
    EXPECT_EQ(fired, 1);
}

Routine Steps(std::vector<std::string>& log, bool& go) {
    log.push_back("begin");
    co_await NextFrame();
    log.push_back("next frame");
    co_await WaitSeconds(0.3);
    log.push_back("after 0.3 s");
    // The condition reads the caller's flag through a reference, so a change made between frames
    // is seen when the routine is next polled.
    co_await WaitUntil([&go] { return go; });
    log.push_back("condition");
    co_await WaitFrames(2);
    log.push_back("two frames");
    co_await WaitRealSeconds(0.2);
    log.push_back("real 0.2 s");
}

TEST_F(SchedulerTest, CoroutineWaitsStepByStep) {
    std::vector<std::string> steps;
    bool go = false;
    RoutineHandle h = scheduler().Start(Steps(steps, go));
    EXPECT_THAT(steps, ElementsAre("begin"));  // the first step runs at once
    Frames(1);
    EXPECT_EQ(steps.back(), "next frame");
    // The 0.3 s wait began in the previous frame, so 0.2 s have passed after these two and the
    // third frame completes it.
    Frames(2);
    EXPECT_EQ(steps.size(), 2u);
    Frames(1);
    EXPECT_EQ(steps.back(), "after 0.3 s");
    Frames(3);
    EXPECT_EQ(steps.size(), 3u);
    go = true;
    Frames(1);
    EXPECT_EQ(steps.back(), "condition");
    Frames(1);
    EXPECT_EQ(steps.size(), 4u);
    Frames(1);
    EXPECT_EQ(steps.back(), "two frames");
    // With game time frozen, only a wait on the real clock can finish: two frames of 0.1 s cover
    // the 0.2 s.
    engine.time().timeScale = 0;
    Frames(2);
    EXPECT_EQ(steps.back(), "real 0.2 s");
    EXPECT_FALSE(h.running());
}

Routine TwoSteps(int& count) {
    ++count;
    co_await NextFrame();
    ++count;
}

TEST_F(SchedulerTest, FinishedRoutinesLeaveTheirFramesForTheNextOnes) {
    int count = 0;
    // All n routines are alive together until the frame runs, so n sets how many coroutine frames
    // are needed at once. Each routine counts once at its start and once in that frame, then ends.
    const auto wave = [&](int n) {
        for (int i = 0; i < n; ++i) scheduler().Start(TwoSteps(count));
        Frames(1);
    };
    wave(50);  // the first wave may take memory from the system
    const size_t refills = SmallObjectPoolRefills();
    // Each wave needs no more than the 50 coroutine frames the one before gave back, so the refill
    // count must stay put.
    for (int i = 0; i < 20; ++i) wave(50);
    EXPECT_EQ(SmallObjectPoolRefills(), refills);
    EXPECT_EQ(count, 21 * 50 * 2);
    EXPECT_EQ(scheduler().ActiveCount(), 0u);
    wave(5000);  // far more at once than ever before: the frames do come from the pool
    EXPECT_GT(SmallObjectPoolRefills(), refills);
}

TEST_F(SchedulerTest, AFirstBusyWaveOfRoutinesFindsItsFramesReadyInThePool) {
    int count = 0;
    const size_t refills = SmallObjectPoolRefills();
    // Unlike the test above, there is no warm-up wave: the pool must already hold room for 200
    // coroutine frames.
    for (int i = 0; i < 200; ++i) scheduler().Start(TwoSteps(count));
    Frames(2);
    EXPECT_EQ(count, 200 * 2);
    EXPECT_EQ(SmallObjectPoolRefills(), refills);
}

Routine Forever(int& count) {
    for (;;) {
        ++count;
        co_await NextFrame();
    }
}

TEST_F(SchedulerTest, OwnedWorkEndsWithItsOwner) {
    GameObject* o = Make("wisp");
    int timer = 0, routine = 0, unowned = 0;
    // The last argument makes the object the timer's owner. The time kind has to be spelled out to
    // reach it.
    scheduler().Every(0.1, [&] { ++timer; }, TimeKind::Scaled, o);
    o->GetComponent<Probe>()->StartRoutine(Forever(routine));
    scheduler().Every(0.1, [&] { ++unowned; });
    Frames(2);
    EXPECT_EQ(timer, 2);
    // Three, not two: one count at the start and one for each of the two frames.
    EXPECT_EQ(routine, 3);
    // Deactivation ends the object's routines; its timers go on.
    o->SetActive(false);
    Frames(2);
    EXPECT_EQ(routine, 3);
    EXPECT_EQ(timer, 4);
    o->SetActive(true);
    Frames(1);
    EXPECT_EQ(routine, 3);  // a routine ended stays ended
    engine.Destroy(o);
    Frames(3);
    EXPECT_EQ(timer, 6);  // the frame it was destroyed in still ran it
    // The timer without an owner ran in all eight frames: 2 + 2 + 1 + 3.
    EXPECT_EQ(unowned, 8);
}

TEST_F(SchedulerTest, DestroyAfterUsesGameTime) {
    GameObject* o = Make("effect");
    ObjectRef ref = o;
    // At 0.2 s the object is still there; the third frame passes 0.25 s and the reference goes
    // empty.
    engine.DestroyAfter(o, 0.25);
    Frames(2);
    EXPECT_TRUE(ref);
    Frames(1);
    EXPECT_FALSE(ref);
}

Routine Throws(int& count) {
    ++count;
    co_await NextFrame();
    ++count;
    throw std::runtime_error("routine broke");
}

Routine ThrowsAtOnce() {
    throw std::runtime_error("broke at start");
    // Never reached, but it makes the function a coroutine. Without it the throw would leave an
    // ordinary function while the argument was being built, and Start would not be involved.
    co_return;
}

TEST_F(SchedulerTest, ThrowingWorkIsLoggedAndTheFrameGoesOn) {
    int count = 0, after = 0, repeats = 0;
    scheduler().Start(Throws(count));
    scheduler().After(0.05, [] { throw std::runtime_error("timer broke"); });
    scheduler().Every(0.1, [&] {
        ++repeats;
        throw std::runtime_error("every broke");
    });
    scheduler().After(0.05, [&] { ++after; });
    EXPECT_THROW(scheduler().Start(ThrowsAtOnce()), std::runtime_error);  // to the caller, as a call would
    Frames(1);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(after, 1);
    // One each from the routine's second step, the one-shot timer and the repeating one. The
    // exception that went to the caller of Start is not counted.
    EXPECT_EQ(engine.errorCount(), 3);
    Frames(2);
    EXPECT_EQ(repeats, 3);  // a repeating callback that throws keeps its period
    // Two more frames add only the repeating callback's errors, 3 + 2 = 5, and it is also the
    // single entry still active.
    EXPECT_EQ(engine.errorCount(), 5);
    EXPECT_EQ(scheduler().ActiveCount(), 1u);  // nothing half-removed is left behind
}

}  // namespace
}  // namespace qv::test
