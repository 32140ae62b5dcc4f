/*
 * Feeds the engine frames of chosen length and checks how they turn into game time, real time and
 * fixed physics steps. A component on one object counts the steps and records the clock as seen
 * inside them, while the tests read the same clock from outside. Together they cover carried-over
 * time, time scale, pause and very long frames.
 */
#include <gtest/gtest.h>

#include "core_probe.hpp"

namespace qv::test {
namespace {

// Counts physics steps and remembers what the clock read inside the last one.
class StepCounter : public Component {
public:
    void FixedUpdate() override {
        ++steps;
        // Read during the step, because the clock shows step values here and frame values once
        // Tick has returned.
        const Time& t = Time::Get();
        deltaInStep = t.deltaTime;
        timeInStep = t.time;
        inStep = t.inFixedStep;
    }
    int steps = 0;
    double deltaInStep = 0;
    double timeInStep = 0;
    bool inStep = false;
};

class TimeTest : public ::testing::Test, public CoreFixture {
protected:
    // The engine comes from a base class, so it already exists when counter is initialised.
    TimeTest() : counter(engine.CreateObject("clock")->AddComponent<StepCounter>()) {}
    Time& time() { return engine.time(); }
    StepCounter* counter;
};

TEST_F(TimeTest, OneFrameAdvancesBothClocksAndSteps) {
    engine.Tick(0.05);
    EXPECT_DOUBLE_EQ(time().time, 0.05);
    EXPECT_DOUBLE_EQ(time().deltaTime, 0.05);
    EXPECT_DOUBLE_EQ(time().unscaledTime, 0.05);
    EXPECT_EQ(time().frameCount, 1u);
    EXPECT_EQ(counter->steps, 2);  // 0.01 s carries over
    engine.Tick(0.01);
    // The 0.01 s left over and this frame's 0.01 s make one more step of 0.02 s.
    EXPECT_EQ(counter->steps, 3);
    EXPECT_TRUE(counter->inStep);
    EXPECT_FALSE(time().inFixedStep);
    EXPECT_DOUBLE_EQ(counter->deltaInStep, 0.02);
    EXPECT_NEAR(counter->timeInStep, 0.06, 1e-12);
    EXPECT_NEAR(time().fixedTime, 0.06, 1e-12);
}

struct ScaleCase {
    double timeScale;
    double fixedDeltaTime;
    int stepsInOneSecond;  // of real time, in frames of 1/30 s
};

class TimeScaleTest : public TimeTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(TimeScaleTest, StepLengthFollowsTheScaleAtASteadyRealRate) {
    time().timeScale = GetParam().timeScale;
    for (int i = 0; i < 30; ++i) engine.Tick(1.0 / 30);
    // The step is 0.02 times the scale. At 0.5 a real second holds 0.5 s of game time in steps of
    // 0.01, again 50; at 0 no game time passes and no step runs.
    EXPECT_DOUBLE_EQ(time().fixedDeltaTime, GetParam().fixedDeltaTime);
    EXPECT_EQ(counter->steps, GetParam().stepsInOneSecond);
    EXPECT_NEAR(time().time, GetParam().timeScale, 1e-9);
    EXPECT_NEAR(time().unscaledTime, 1, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Scales, TimeScaleTest,
                         ::testing::Values(ScaleCase{1, 0.02, 50}, ScaleCase{0.5, 0.01, 50}, ScaleCase{2, 0.04, 50},
                                           ScaleCase{0.01, 0.0002, 50}, ScaleCase{0, 0, 0}));

TEST_F(TimeTest, PauseStopsGameTimeStepsAndScaledWaitsButNotRealTime) {
    bool scaledFired = false, realFired = false;
    engine.scheduler().After(0.5, [&] { scaledFired = true; });
    engine.scheduler().After(0.5, [&] { realFired = true; }, TimeKind::Real);
    time().timeScale = 0;
    // 60 frames of 1/30 s are 2 s of real time, well past both half-second waits.
    for (int i = 0; i < 60; ++i) engine.Tick(1.0 / 30);
    EXPECT_EQ(time().time, 0);
    EXPECT_EQ(counter->steps, 0);
    EXPECT_FALSE(scaledFired);
    EXPECT_TRUE(realFired);
    EXPECT_NEAR(time().unscaledTime, 2, 1e-9);
    EXPECT_EQ(time().frameCount, 60u);
    // Resuming picks up where the game left off, with no burst of missed steps.
    time().timeScale = 1;
    engine.Tick(0.02);
    EXPECT_EQ(counter->steps, 1);
    EXPECT_FALSE(scaledFired);
    // Brings game time to 26 * 0.02 = 0.52 s, just past the scaled wait of 0.5 s.
    for (int i = 0; i < 25; ++i) engine.Tick(0.02);
    EXPECT_TRUE(scaledFired);
}

TEST_F(TimeTest, LongFrameIsCutSoPhysicsCannotSpiral) {
    engine.Tick(5.0);
    EXPECT_DOUBLE_EQ(time().deltaTime, time().maximumDeltaTime);
    EXPECT_EQ(counter->steps, 16);  // a third of a second
    // The cut applies to game time; the real clock takes the full 5 s.
    EXPECT_DOUBLE_EQ(time().unscaledTime, 5.0);
}

}  // namespace
}  // namespace qv::test
