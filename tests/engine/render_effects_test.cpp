/*
 * Checks particle systems and trails by ticking an engine in fixed steps and comparing counts and
 * positions with what the elapsed game time predicts. Each test puts components on an object, sets
 * rates and lifetimes, then mixes moves with calls of Frames. The step is 0.1 s throughout, so the
 * expected counts follow from rate times ticks and would shift if the step changed.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/render/render_scene.hpp"

namespace qv {
namespace {

class EffectsTest : public ::testing::Test {
protected:
    EffectsTest() { RenderScene::Install(engine); }
    // Advances n ticks of dt seconds each: Frames(5) is 0.5 s of game time while timeScale is 1.
    void Frames(int n, double dt = 0.1) {
        for (int i = 0; i < n; ++i) engine.Tick(dt);
    }
    Engine engine;
};

TEST_F(EffectsTest, ParticlesEmitAtTheirRateLiveTheirLifeAndRespectTheCeiling) {
    auto* p = engine.CreateObject("Sparks")->AddComponent<ParticleSystem>();
    p->emissionRate = 20;
    p->startLifetime = 1;
    p->maxParticles = 1000;
    Frames(5);  // 0.5 s: 10 particles
    EXPECT_EQ(p->particleCount(), 10);
    Frames(10);  // steady state: a second's worth
    EXPECT_NEAR(p->particleCount(), 20, 2);
    p->maxParticles = 5;  // the game lowers the ceiling every frame
    Frames(1);
    EXPECT_EQ(p->particleCount(), 5);
    p->Stop();
    EXPECT_FALSE(p->isPlaying());
    // 11 ticks are 1.1 s, longer than the 1 s lifetime, so even a particle born on the last tick
    // before Stop is gone.
    Frames(11);
    EXPECT_EQ(p->particleCount(), 0);
}

TEST_F(EffectsTest, ParticlesStandStillWhileTheGameIsPaused) {
    auto* p = engine.CreateObject("Sparks")->AddComponent<ParticleSystem>();
    p->emissionRate = 10;
    Frames(3);
    const int before = p->particleCount();
    const glm::vec3 at = p->particles()[0].position;
    engine.time().timeScale = 0;
    Frames(10);
    EXPECT_EQ(p->particleCount(), before);
    EXPECT_EQ(p->particles()[0].position, at);
}

TEST_F(EffectsTest, LocalParticlesMoveWithTheirObjectAndWorldParticlesStayBehind) {
    GameObject* o = engine.CreateObject("Aura");
    auto* local = o->AddComponent<ParticleSystem>();
    local->simulationSpace = ParticleSystem::SimulationSpace::Local;
    // Zero speed and zero radius keep the particle exactly at the emitter's origin, which lets the
    // positions below be compared exactly.
    local->startSpeed = 0;
    local->shapeRadius = 0;
    local->emissionRate = 10;
    auto* world = o->AddComponent<ParticleSystem>();
    world->startSpeed = 0;
    world->shapeRadius = 0;
    world->emissionRate = 10;
    Frames(1);
    ASSERT_EQ(local->particleCount(), 1);
    ASSERT_EQ(world->particleCount(), 1);
    o->transform().SetPosition({5, 0, 0});
    // No tick runs after the move, so WorldPosition must apply the object's current transform to a
    // local particle.
    EXPECT_EQ(local->WorldPosition(local->particles()[0]), glm::vec3(5, 0, 0));
    EXPECT_EQ(world->WorldPosition(world->particles()[0]), glm::vec3(0, 0, 0));
}

TEST_F(EffectsTest, ABurstEffectStopsPlayingWhenItsLastParticleDies) {
    auto* p = engine.CreateObject("Burst")->AddComponent<ParticleSystem>();
    p->looping = false;
    p->duration = 0.5f;
    p->emissionRate = 0;
    p->bursts = {{0, 30}};
    p->startLifetime = {0.5f, 1.0f};
    p->gravityModifier = 1;
    Frames(1);
    EXPECT_EQ(p->particleCount(), 30);
    EXPECT_TRUE(p->isPlaying());
    Frames(11);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->isPlaying());
    // The lifetime multiplier scales the lifetime range, its maximum reading as the multiplier.
    p->SetStartLifetimeMultiplier(2);
    // The old maximum was 1.0, so a multiplier of 2 scales by 2 / 1.0: the range 0.5 to 1.0
    // becomes 1.0 to 2.0.
    EXPECT_FLOAT_EQ(p->startLifetime.min, 1.0f);
    EXPECT_FLOAT_EQ(p->startLifetimeMultiplier(), 2.0f);
}

TEST_F(EffectsTest, TrailsRecordMovementInGameTimeAndForgetOldPoints) {
    GameObject* o = engine.CreateObject("Bird");
    auto* trail = o->AddComponent<TrailRenderer>();
    trail->time = 1;
    trail->minVertexDistance = 0.5f;
    for (int i = 0; i < 5; ++i) {
        o->transform().Translate({0, 1, 0});
        Frames(1);
    }
    EXPECT_EQ(trail->positionCount(), 5);
    Frames(3);  // standing still: nothing new
    EXPECT_EQ(trail->positionCount(), 5);
    Frames(8);  // 1.1 s on: the first points have aged out
    EXPECT_LT(trail->positionCount(), 5);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
    // Moves shorter than the minimum distance are not points.
    o->transform().Translate({0, 0.1f, 0});
    Frames(1);
    o->transform().Translate({0, 0.1f, 0});
    Frames(1);
    // The first move after Clear gives a point though it is only 0.1 long, as no earlier point is
    // left to measure from; the second lies 0.1 from it, under the 0.5 minimum.
    EXPECT_EQ(trail->positionCount(), 1);
    trail->emitting = false;
    o->transform().Translate({0, 5, 0});
    Frames(1);
    EXPECT_EQ(trail->positionCount(), 1);
}

TEST_F(EffectsTest, ALongTrailKeepsItsNewestPointsInOrder) {
    GameObject* o = engine.CreateObject("Bird");
    auto* trail = o->AddComponent<TrailRenderer>();
    trail->time = 1;
    trail->minVertexDistance = 0.5f;
    for (int i = 1; i <= 95; ++i) {
        o->transform().Translate({0, 1, 0});
        Frames(1);
        // The points of the last second (ten or eleven, as the summed clock rounds), oldest
        // first, the newest where the bird is.
        const auto points = trail->points();
        // In the first second each step's point is kept, so i = 3 needs three; later ten is the
        // floor. One point at least is thus certain before back() is called.
        ASSERT_GE(points.size(), size_t(std::min(i, 10))) << i;
        ASSERT_LE(points.size(), 11u) << i;
        for (size_t k = 1; k < points.size(); ++k) EXPECT_LT(points[k - 1].time, points[k].time);
        EXPECT_FLOAT_EQ(points.back().position.y, float(i));
    }
}

}  // namespace
}  // namespace qv
