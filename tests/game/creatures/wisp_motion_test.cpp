/*
 * Checks how homing wisps fly, how their variants change speed and turning, and how their pulses
 * answer a wave. Tests spawn a wisp from a prefab, give its mover a target, advance the engine
 * with Frames, then read the mover, the rigidbody velocity and the transforms. Frames stand for
 * 1/30 s, so a loop of 30 * 10 covers ten seconds. Timed behaviour is judged by ranges sampled
 * over a whole cycle, not by exact frames. The last tests take the target away and expect the
 * mover to choose the bird again.
 */
#include <gtest/gtest.h>

#include "danger_fixture.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/creatures/ghost_pulse_show.hpp"
#include "game/creatures/ghost_variants.hpp"
#include "game/frame/game_util.hpp"

namespace qv::test {
namespace {

class WispMotionTest : public DangerTest {
protected:
    // A wisp far from the bird chasing a target far to the north.
    GhostSpriteController* Chaser(std::string_view path) {
        // Each call makes a new target and overwrites the member, so a test that calls this in a
        // loop reaches just the latest one through it.
        GhostSpriteController* wisp = Wisp({300, 0, 0}, 1, path);
        target = engine.CreateObject("Target");
        // Far enough that no wisp arrives during a test: even at a top speed of 208, ten seconds
        // cover about 2100 of the 5000 units. An arrival would disturb the speed samples.
        target->transform().SetPosition({300, 5000, 0});
        wisp->mover()->SetTarget(target);
        return wisp;
    }
    glm::vec3 Velocity(GhostSpriteController* w) const { return w->GetComponent<Rigidbody>()->velocity; }
    GameObject* target = nullptr;
};

TEST_F(WispMotionTest, AHomingWispTurnsOntoItsTargetAndSpeedsUpToItsTopSpeed) {
    GhostSpriteController* wisp = Wisp({300, 0, 0});
    target = engine.CreateObject("Target");
    target->transform().SetPosition({400, 0, 0});  // due east
    AttractMove* mover = wisp->mover();
    mover->SetTarget(target);
    EXPECT_NEAR(glm::dot(wisp->transform().up(), glm::vec3(1, 0, 0)), 1, 1e-4) << "it faces its target at once";
    // SetTarget has already snapped the heading east, so it is undone here; otherwise the check
    // after 60 frames would pass without any gradual turning.
    wisp->transform().SetRotation(glm::quat(1, 0, 0, 0));  // heading north again
    Frames(60);
    // A dot product above 0.9 means the flight direction is within about 26 degrees of east.
    EXPECT_GT(glm::dot(glm::normalize(Velocity(wisp)), glm::vec3(1, 0, 0)), 0.9f) << "it has turned east";
    EXPECT_LE(mover->speed, mover->MaxSpeed);
    EXPECT_GT(mover->speed, 30);
}

TEST_F(WispMotionTest, TheThreeDimensionalVariantFliesAlongItsForwardAxis) {
    GhostSpriteController* wisp = Chaser(PrefabPath::ghost4);
    ASSERT_TRUE(wisp->mover()->QuaternionType);
    // Moved after SetTarget, so the mover has to follow the target's current position. From the
    // wisp it is now 200 north and 100 up, a climb of about 27 degrees.
    target->transform().SetPosition({300, 200, 100});
    Frames(45);
    const glm::vec3 v = Velocity(wisp);
    EXPECT_NEAR(glm::dot(glm::normalize(v), wisp->transform().forward()), 1, 1e-3);
    EXPECT_GT(v.z, 0) << "it climbs toward a target above it";
    EXPECT_FLOAT_EQ(wisp->GetComponent<Rigidbody>()->angularVelocity.z, 0);
}

TEST_F(WispMotionTest, TheEighthKindBacksAwayWhileItsTopSpeedIsNegative) {
    GhostSpriteController* wisp = Chaser(PrefabPath::ghost8);
    ASSERT_NE(wisp->GetComponent<Ghost8Controller>(), nullptr);
    bool backed = false, forward = false;
    // Twelve seconds outlast the ten-second cycle, so both the backward and the forward phase
    // occur wherever the cycle starts.
    for (int i = 0; i < 30 * 12; ++i) {
        // The physics step moves by the top speed the variant set in the frame before.
        const float top = wisp->mover()->MaxSpeed;
        Frames(1);
        const float along = glm::dot(Velocity(wisp), wisp->transform().up());
        EXPECT_GE(top, -18.01f);
        EXPECT_LE(top, 42.01f);
        // Near zero the sign of the velocity says little, so the direction is checked once the top
        // speed is clearly negative. A negative dot product with up() means flying tail first.
        if (top < -5) {
            EXPECT_LT(along, 0) << "at " << engine.time().time << " s";
            backed = backed || along < 0;
        }
        forward = forward || along > 5;
    }
    EXPECT_TRUE(backed);
    EXPECT_TRUE(forward) << "one cycle every 10 s";
}

TEST_F(WispMotionTest, SpeedVariantsSweepTheirRanges) {
    struct Case {
        std::string_view path;
        float low, high;
    };
    for (const Case c : {Case{PrefabPath::ghost6, 0, 55}, Case{PrefabPath::ghost7, 1, 91}, Case{PrefabPath::ghost9, 8, 208}}) {
        GhostSpriteController* wisp = Chaser(c.path);
        float lo = 1e9f, hi = -1e9f;
        for (int i = 0; i < 30 * 10; ++i) {
            Frames(1);
            // The extremes start at 1e9 and -1e9, so the first sample replaces both.
            lo = std::min(lo, wisp->mover()->MaxSpeed);
            hi = std::max(hi, wisp->mover()->MaxSpeed);
        }
        // The tolerance is 3% of the variant's range: for 8 to 208 that is 6, so the lowest sample
        // must lie between 2 and 14. Sampling once per frame can miss the exact extreme.
        EXPECT_NEAR(lo, c.low, (c.high - c.low) * 0.03f) << c.path;
        EXPECT_NEAR(hi, c.high, (c.high - c.low) * 0.03f) << c.path;
        wisp->CleanRecycle();
    }
}

TEST_F(WispMotionTest, TheFifthKindHaltsReAimsAndSurgesAgain) {
    GhostSpriteController* wisp = Chaser(PrefabPath::ghost5);
    int halts = 0;
    float last = 0;
    for (int i = 0; i < 30 * 8; ++i) {
        Frames(1);
        const float speed = wisp->mover()->speed;
        // Counts a sudden stop: the speed must fall from above 10 to below 3 within one frame.
        // Speeds of 40, 0, 0 give one halt, and a slow decline gives none.
        if (speed < 3 && last > 10) ++halts;
        last = speed;
    }
    EXPECT_GE(halts, 2) << "every 2 to 3 s";
    EXPECT_LE(halts, 5);
}

TEST_F(WispMotionTest, TheTenthKindFliesStraightForAWhile) {
    GhostSpriteController* wisp = Chaser(PrefabPath::ghost10);
    double straight = 0;
    for (int i = 0; i < 30 * 30; ++i) {
        Frames(1);
        // Adds up straight flight over 30 s. One or two seconds in every ten should give roughly 3
        // to 6 s, well inside the bounds below.
        if (wisp->mover()->FixedRotate) straight += kFrame;
    }
    EXPECT_GT(straight, 1.5) << "a second or two in every ten";
    EXPECT_LT(straight, 9);
    wisp->CleanRecycle();
    EXPECT_FALSE(wisp->mover()->FixedRotate) << "a recycled wisp turns again at its next use";
}

TEST_F(WispMotionTest, APassingWaveSwellsThePulseAndTheShell) {
    GhostSpriteController* wisp = Wisp({300, 0, 0}, 1, PrefabPath::ghost1);
    auto* pulse = wisp->gameObject().GetComponentInChildren<GhostPulseShow>();
    auto* flinch = wisp->gameObject().GetComponentInChildren<RedGhostPulse>();
    Transform* shell = wisp->transform().Find("Shell");
    ASSERT_TRUE(pulse && flinch && shell);
    MeshRenderer* look = pulse->GetComponent<MeshRenderer>();
    // Kept to compare by pointer later: a renderer given its own material copy would no longer
    // match.
    const std::shared_ptr<Material> shared = look->sharedMaterial;
    // What the pulse draws with: its own values over the shared material's.
    const auto drawn = [&] { return look->instanceValues.Over(InstanceValues::Of(*shared)); };
    pulse->Inform();
    flinch->Inform();
    Frames(1);
    EXPECT_GT(pulse->transform().localScale().x, 1.9f);
    EXPECT_GT(shell->localScale().x, 1.4f);
    EXPECT_EQ(look->sharedMaterial, shared) << "a flaring pulse keeps the shared material, so its draw";
    EXPECT_GT(drawn().y, 0.9f) << "and flares wide with a glow range of its own";
    EXPECT_FLOAT_EQ(shared->GetFloat("_GlowRange"), 0.5f) << "the others stay narrow";
    // 21 frames, 0.7 s, have now passed since Inform; the next step brings it to 51 frames, 1.7 s,
    // just past the pulse's own settling time.
    Frames(20);
    EXPECT_NEAR(shell->localScale().x, 1, 0.05f) << "the shell settles in half a second";
    Frames(30);
    EXPECT_LT(pulse->transform().localScale().x, 1.1f) << "the pulse in one and a half";
    EXPECT_TRUE(look->instanceValues.empty()) << "and shares the beat again";
    EXPECT_EQ(drawn(), InstanceValues::Of(*shared));

    pulse->AwayState();
    // A frame runs between saving this and the second Inform, so a time newly stamped by that call
    // would differ from the saved one.
    const double informed = pulse->informTime;
    Frames(1);
    EXPECT_FLOAT_EQ(drawn().y, 1.5f) << "an away pulse glows wide";
    pulse->Inform();
    EXPECT_DOUBLE_EQ(pulse->informTime, informed) << "an away pulse no longer hears";
}

TEST_F(WispMotionTest, ARecycledTargetHandsTheChaseBackToTheBird) {
    GhostSpriteController* wisp = Chaser(PrefabPath::ghost0);
    // The object is switched off but still exists, so the mover has to notice the inactive state,
    // not a missing object.
    target->SetActive(false);
    Frames(45);
    EXPECT_EQ(wisp->mover()->GetTarget(), bird) << "within about a second";
}

// A pooled target that went back to the pool, or one destroyed, leaves a handle that reads null.
TEST_F(WispMotionTest, ATargetWhoseHandleNoLongerResolvesIsLostToo) {
    for (const bool pooled : {true, false}) {
        GhostSpriteController* wisp = Wisp({300, 0, 0});
        // The pooled case uses a second wisp as the target, the other a plain object. After the
        // recycle or destroy below, gone must not be dereferenced.
        GameObject* gone = pooled ? &Wisp({300, 5000, 0})->gameObject() : engine.CreateObject("Target");
        wisp->mover()->SetTarget(gone);
        Frames(2);
        if (pooled) ObjectPool::Instance().RecycleObj(gone);
        else engine.Destroy(gone);
        Frames(45);
        EXPECT_EQ(wisp->mover()->GetTarget(), bird) << (pooled ? "recycled" : "destroyed");
        EXPECT_GT(wisp->mover()->zRotateSpeed, 0.0f) << "it steers again";
        wisp->CleanRecycle();
    }
}

}  // namespace
}  // namespace qv::test
