/*
 * Drives PauseManager frame by frame and watches the engine's time scale and fixed step. A pause
 * takes hold on the next frame, a normal resume climbs gradually, and a forced resume is
 * immediate. GetPaused changes at once in each case, so it can disagree with the time scale for a
 * while.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "frame_fixture.hpp"
#include "game/frame/pause_manager.hpp"
#include "game/frame/time_manager.hpp"

namespace qv::test {
namespace {

// Puts both managers on one object, so a test needs no scene load before it can pause.
class PauseTest : public FrameTest {
protected:
    PauseTest() {
        GameObject* managers = engine.CreateObject("Managers");
        time = managers->AddComponent<TimeManager>();
        pause = managers->AddComponent<PauseManager>();
    }
    double scale() const { return engine.time().timeScale; }

    TimeManager* time;
    PauseManager* pause;
};

TEST_F(PauseTest, PauseStopsTimeFromTheNextFrame) {
    pause->Pause();
    EXPECT_TRUE(pause->GetPaused());
    EXPECT_DOUBLE_EQ(scale(), 1.0);
    Tick();
    EXPECT_DOUBLE_EQ(scale(), 0.0);
    EXPECT_DOUBLE_EQ(engine.time().fixedDeltaTime, 0.0);
    const double before = engine.time().time;
    Tick(5);
    EXPECT_DOUBLE_EQ(engine.time().time, before) << "game time stands still while paused";
}

// The scale starts at 0.01 and grows by a tenth each frame. After 48 frames it is about 0.970,
// after 49 about 1.067, and the 50th sets it to exactly 1. The steps count frames, not seconds.
TEST_F(PauseTest, ResumeRampsUpAndReachesFullSpeedOnTheFiftiethFrame) {
    pause->Pause();
    Tick();
    pause->NoPause();
    EXPECT_FALSE(pause->GetPaused());
    EXPECT_NEAR(scale(), 0.01, 1e-6);
    for (int frame = 1; frame <= 48; ++frame) {
        Tick();
        EXPECT_LT(scale(), 1.0) << "frame " << frame;
        EXPECT_NEAR(engine.time().fixedDeltaTime, scale() * 0.02, 1e-9);
    }
    Tick();  // the 49th frame overshoots a little
    EXPECT_NEAR(scale(), 0.01 * std::pow(1.1, 49), 1e-3);
    EXPECT_GT(scale(), 1.0);
    Tick();
    EXPECT_DOUBLE_EQ(scale(), 1.0);
    // Further frames show that the ramp has ended and does not go on multiplying.
    Tick(3);
    EXPECT_DOUBLE_EQ(scale(), 1.0);
}

TEST_F(PauseTest, ForcedResumeIsImmediate) {
    pause->Pause();
    Tick();
    pause->NoPauseForce();
    EXPECT_DOUBLE_EQ(scale(), 1.0);
    EXPECT_DOUBLE_EQ(engine.time().fixedDeltaTime, 0.02);
    // Runs one more frame, since a pause still pending or a ramp started by mistake would only
    // show then.
    Tick();
    EXPECT_DOUBLE_EQ(scale(), 1.0);
}

TEST_F(PauseTest, TaggleSwitchesBetweenPausedAndRunning) {
    pause->Taggle();
    EXPECT_TRUE(pause->GetPaused());
    Tick();
    EXPECT_DOUBLE_EQ(scale(), 0.0);
    // Leaving a pause this way takes the gradual resume, hence 0.01 and not 1.
    pause->Taggle();
    EXPECT_FALSE(pause->GetPaused());
    EXPECT_NEAR(scale(), 0.01, 1e-6);
}

}  // namespace
}  // namespace qv::test
