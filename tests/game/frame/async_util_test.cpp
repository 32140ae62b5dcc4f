/*
 * Checks delayed and repeated tasks by ticking an engine at a fixed 30 frames a second and
 * counting what has run. Tasks capture locals of their test by reference and run inside a later
 * Frames call, so frame counts decide every result. Waits follow the engine's game time, and a
 * RoutineList is the handle through which a schedule and its pending start are stopped.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "game/frame/async_util.hpp"

namespace qv::test {
namespace {

class AsyncUtilTest : public ::testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Tick(1.0 / 30);
    }
    Engine engine;
};

TEST_F(AsyncUtilTest, DelayWaitsInGameTimeAndStandsStillWhilePaused) {
    int runs = 0;
    AsyncUtil::Delay(0.5, [&] { ++runs; });
    Frames(10);
    engine.time().timeScale = 0;
    Frames(100);
    EXPECT_EQ(runs, 0);
    engine.time().timeScale = 1;
    // Ten frames before the pause and these four make 14, or 0.47 s, still short of 0.5 s; the
    // next two reach 0.53 s.
    Frames(4);
    EXPECT_EQ(runs, 0);
    Frames(2);
    EXPECT_EQ(runs, 1);
    Frames(30);
    EXPECT_EQ(runs, 1);
}

TEST_F(AsyncUtilTest, ADelayedStepStartedInASceneRunsAfterTheNextSceneHasLoaded) {
    engine.RegisterScene(2, "Journey", [](Engine&) {});
    engine.RegisterScene(1, "Menu", [](Engine&) {});
    engine.LoadSceneNow(2);
    bool ran = false;
    AsyncUtil::Delay(0.6, [&] { ran = true; });
    engine.LoadScene(1);
    Frames(2);
    ASSERT_EQ(engine.activeSceneIndex(), 1);
    EXPECT_FALSE(ran);
    // With the two frames above this makes 22, or 0.73 s, past the 0.6 s delay.
    Frames(20);
    EXPECT_TRUE(ran);
}

TEST_F(AsyncUtilTest, AsynRunsOnTheNextFrameWithItsArgument) {
    std::string got;
    AsyncUtil::Asyn([&](const std::string& s) { got = s; }, "cell");
    EXPECT_EQ(got, "");
    Frames(1);
    EXPECT_EQ(got, "cell");

    bool flag = false;
    AsyncUtil::Delay(0.1, [&](bool b) { flag = b; }, true);
    int cell = 0;
    AsyncUtil::Asyn(std::function<void(int)>([&](int c) { cell = c; }), 42, 0.1);
    Frames(4);
    EXPECT_TRUE(flag);
    EXPECT_EQ(cell, 42);
}

TEST_F(AsyncUtilTest, ScheduleRunsTheTaskOneFrameAfterEachPeriod) {
    std::vector<uint64_t> frames;
    AsyncUtil::ScheduleDo(0.25, 0.49, [&] { frames.push_back(engine.time().frameCount); });
    Frames(60);
    // First due at 0.25 s (frame 8), the task a frame later; then every 0.49 s (15 frames).
    ASSERT_GE(frames.size(), 3u);
    EXPECT_EQ(frames[0], 9u);
    EXPECT_EQ(frames[1] - frames[0], 15u);
    EXPECT_EQ(frames[2] - frames[1], 15u);
}

TEST_F(AsyncUtilTest, StoppingAListStopsTheScheduleAndItsPendingStart) {
    int runs = 0;
    RoutineList list;
    AsyncUtil::ScheduleDoWithRef(0, 10, [&] { ++runs; }, list);
    Frames(1);  // the schedule has handed out its first start, due next frame
    EXPECT_EQ(runs, 0);
    AsyncUtil::StopList(list);
    Frames(5);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(engine.scheduler().ActiveCount(), 0u);
}

TEST_F(AsyncUtilTest, AListKeepsOnlyTheStartsStillToRun) {
    int runs = 0;
    RoutineList list;
    AsyncUtil::ScheduleDoWithRef(0, 0.1, [&] { ++runs; }, list);
    Frames(60);
    // Sixty frames leave room for 15 runs even if each 0.1 s period takes four frames instead of
    // three.
    EXPECT_GE(runs, 15);
    EXPECT_LE(list.size(), 2u) << "the schedule and at most one start";
    AsyncUtil::StopList(list);
    const int stopped = runs;
    Frames(30);
    EXPECT_EQ(runs, stopped);
}

TEST_F(AsyncUtilTest, AScheduleEndsOnceNobodyHoldsItsList) {
    int runs = 0;
    {
        RoutineList list;
        AsyncUtil::ScheduleDoWithRef(0, 0.1, [&] { ++runs; }, list);
    }
    // The list died with its block, so the schedule must end by itself; one start already handed
    // out may still run.
    Frames(30);
    EXPECT_EQ(engine.scheduler().ActiveCount(), 0u);
    EXPECT_LE(runs, 1);
}

}  // namespace
}  // namespace qv::test
