/*
 * Checks the effects that skills leave in the world: spreading waves, hurting clouds, companions
 * that relay a wave, and the red ring. Effects come from an object pool and go back to it when
 * they end, so several tests use the same object again and check that nothing is left of its last
 * use. Time is advanced in seconds to just before and just after a change, and Placed finds the
 * effects of one prefab that are in the scene.
 */
#include "skills_fixture.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "game/flight/skills/hurt_cloud_controller.hpp"
#include "game/flight/skills/wave_relays.hpp"
#include "game/frame/gen_util.hpp"
#include "game/world/parti_spread_controllser.hpp"
#include "game/world/spawn_tables.hpp"

namespace qv::test {

TEST_F(SkillsTest, AWaveOf150ReachesFullSizeInOneSecond) {
    GameObject* obj = GenUtil::CollectWave({0, 10, 0});
    auto* wave = obj->GetComponent<CollectWave>();
    wave->SetRange(150);
    EXPECT_FLOAT_EQ(wave->SpreadTime, 1);
    // Read before any time passes, since it is one end of the fade that is compared halfway.
    const glm::vec4 from = wave->initColor;
    Seconds(0.5);
    EXPECT_NEAR(obj->transform().localScale().x, 75, 4);
    EXPECT_NEAR(wave->GetRatio(), 0.5f, 0.03f);
    const glm::vec4 half = obj->GetComponent<LineRenderer>()->material().color();
    EXPECT_NEAR(half.a, (from.a + wave->endColor.a) / 2, 0.03f);
    // 0.95 s and then 1.05 s, one check on each side of the full second.
    Seconds(0.45);
    EXPECT_TRUE(obj->activeSelf());
    Seconds(0.1);
    EXPECT_FALSE(obj->activeSelf());  // back in the pool at its full size
}

TEST_F(SkillsTest, TheHurtingCloudIsLargerInRainOrSnowAndBurstsAfterTwoSeconds) {
    // The pool hands the same cloud out again each time: it reads the weather of each use.
    GameObject* first = nullptr;
    // Wet, dry and wet again, so the size has to change both ways on the same cloud.
    for (bool wet : {true, false, true}) {
        SCOPED_TRACE(wet);
        sky.wet = wet;
        const glm::vec3 at{5, 30, 0};
        GameObject* cloud = GenUtil::HurtCloud(at);
        if (!first) first = cloud;
        EXPECT_EQ(cloud, first);
        const int size = wet ? 40 : 30;
        EXPECT_EQ(cloud->GetComponent<HurtCloudController>()->size, size);
        EXPECT_EQ(cloud->GetComponentInChildren<PartiSpreadControllser>(true)->size, float(size));
        Seconds(1.9);
        EXPECT_TRUE(Placed(SpawnPrefabPath::get(SpawnEnum::Pop)).empty());
        // Now at 2.05 s: the cloud has burst but is still in the scene at full size, and it goes
        // back to the pool within the next 0.1 s.
        Seconds(0.15);
        EXPECT_NEAR(cloud->transform().localScale().x, float(size), 0.01f);
        const auto pops = Placed(SpawnPrefabPath::get(SpawnEnum::Pop));
        ASSERT_EQ(pops.size(), 1u);
        EXPECT_EQ(pops[0]->GetComponent<PopController>()->PopSize, size);
        EXPECT_EQ(pops[0]->transform().position(), at);
        Seconds(0.1);
        EXPECT_FALSE(cloud->activeSelf());
        // The next round expects no Pop at first and then exactly one, so this round's must be
        // gone before it starts.
        Seconds(0.2);
    }
}

TEST_F(SkillsTest, TheCloudsParticlesGrowWithIt) {
    GameObject* cloud = GenUtil::HurtCloud({0, 30, 0});
    auto* particles = cloud->GetComponent<HurtCloudController>()->_particleSystem.Get();
    Seconds(1);
    // Halfway through the two seconds, half of a dry cloud's size of 30.
    EXPECT_NEAR(particles->maxParticles, 15, 1);
    EXPECT_GT(particles->shapeRadius, 10);
}

// A companion's relay, reached by the bird's waves.
class WaveRelayTest : public SkillsTest {
protected:
    // Makes a companion with no relay module, because each test adds the one it checks. The
    // kinematic body keeps it at its place 20 units up, and the trigger sphere is what a passing
    // wave meets.
    WaveRelayTest() {
        relay = engine.CreateObject("Companion");
        relay->transform().SetPosition({0, 20, 0});
        relay->AddComponent<Rigidbody>()->isKinematic = true;
        auto* sphere = relay->AddComponent<SphereCollider>();
        sphere->isTrigger = true;
        sphere->radius = 1;
    }
    GameObject* relay = nullptr;
};

TEST_F(WaveRelayTest, AHurtingWavePassingACompanionSendsItsWaveAndACloud) {
    relay->AddComponent<CollectWaveModule>();
    UseRole(7);
    ASSERT_TRUE(Tap());
    Seconds(0.16);  // the wave front has just passed 20 units out
    EXPECT_EQ(Placed(PrefabPath::collectWave4Bird5).size(), 1u);
    EXPECT_EQ(Placed(PrefabPath::hurtCloud).size(), 2u);  // the bird's and the companion's
}

TEST_F(WaveRelayTest, CompanionWavesAreNotRelayedAgain) {
    relay->AddComponent<CollectWaveModule>();
    GenUtil::CollectWave4Bird5({0, 0, 0});
    Seconds(0.3);
    // The count would include the wave made above, so zero means both that it has ended and that
    // the companion sent none of its own.
    EXPECT_EQ(Placed(PrefabPath::collectWave4Bird5).size(), 0u);
}

TEST_F(WaveRelayTest, APlainWaveModuleSendsASmallWave) {
    relay->AddComponent<WaveModule>();
    // The plain module answers this role's wave with the small-bird wave, where the collecting
    // module sends the larger one and a cloud.
    UseRole(3);
    ASSERT_TRUE(Tap());
    Seconds(0.16);
    EXPECT_EQ(Placed(PrefabPath::collectWave4SmallBird).size(), 1u);
}

TEST_F(WaveRelayTest, TheWhiteSpiritModuleCallsASpiritEveryFiftyToSeventySeconds) {
    auto* module = relay->AddComponent<WhiteGhostModule>();
    Seconds(49.9);
    EXPECT_TRUE(Placed(PrefabPath::whiteElf).empty());
    // 69.9 s in all. The first call comes at 50 s or later and a second cannot come before 100 s,
    // so one spirit is the most there can be.
    Seconds(20);
    EXPECT_EQ(Placed(PrefabPath::whiteElf).size(), 1u);
    module->SetEnabled(false);
    // 80 s is longer than the longest wait of 70, so an enabled module would have called again by
    // now.
    Seconds(80);
    EXPECT_EQ(Placed(PrefabPath::whiteElf).size(), 1u);
}

}  // namespace qv::test

namespace qv::test {

// The red spirit's ring is red at every use, not the faded colour its last use ended with.
TEST_F(SkillsTest, AReusedRedRingStartsRedAgain) {
    // The first round takes the ring through its whole fade, and the second is the one that would
    // show a leftover colour.
    for (int use = 0; use < 2; ++use) {
        SCOPED_TRACE(use);
        GameObject* ring = ObjectPool::Instance().GetObj(&holder->transform(), {0, 0, 0}, PrefabPath::waveRedElf);
        Seconds(0.2);
        const glm::vec4 c = ring->GetComponent<LineRenderer>()->material().color();
        EXPECT_GT(c.a, 0.3f);
        EXPECT_GT(c.r, c.g);
        // The ring must be back in the pool by the end of the round for the next one to get it
        // again.
        Seconds(1);
        EXPECT_FALSE(ring->activeSelf());
    }
}

}  // namespace qv::test
