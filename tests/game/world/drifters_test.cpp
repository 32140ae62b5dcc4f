/*
 * Steps drifting flows, a river trail, a shock light and an area cleaner through simulated frames
 * and checks where they are and when they change. Some cases build a bare object with just the
 * components under test. The river cases take the whole prefab from the pool, because there the
 * countdown's remaining life sets the speed ratio of the flow mover while a target gives it its
 * direction.
 */
#include <gtest/gtest.h>

#include "content/world/world_templates.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/particle_system.hpp"
#include "game/creatures/flow_movers.hpp"
#include "game/frame/count_down_effects.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/recycle_root.hpp"
#include "game/modes/flow/flow_parts.hpp"
#include "game/world/clear_area.hpp"
#include "game/world/river_trail_sprite.hpp"
#include "game/world/shock_controller.hpp"
#include "game/world/spawn_tables.hpp"
#include "world_fixture.hpp"

namespace qv::test {
namespace {

class DriftersTest : public WorldTest {};

TEST_F(DriftersTest, AFlowIsSlowAtBirthFastestAtMidLifeAndSlowAtTheEnd) {
    GameObject* o = engine.CreateObject("Flow");
    o->AddComponent<Rigidbody>()->drag = 0;
    auto* flow = o->AddComponent<FlowMove>();
    // The first number is the share of life left, the second the expected ratio, a half sine: 1
    // gives 0, 0.5 gives 1, and 0 gives 0 again up to rounding.
    for (const auto& [left, ratio] : {std::pair{1.0f, 0.0f}, std::pair{0.5f, 1.0f}, std::pair{0.0f, 0.0f}}) {
        flow->SetSpeedRatio(left);
        EXPECT_NEAR(flow->speedRatio, ratio, 1e-5) << left;
    }
    // With a target it steers and flies along its heading; without one it rests.
    bird->transform().SetPosition({0, 300, 0});
    flow->MinSpeed = 20;
    flow->MaxSpeed = 30;
    flow->CleanSelf();
    // Half the life left asks for the fastest flight. The speed only eases towards it, so after
    // two seconds the test asks for no more than a value above MinSpeed.
    flow->SetSpeedRatio(0.5f);
    flow->SetTarget(bird);
    Seconds(2);
    EXPECT_GT(o->transform().position().y, 5) << "it drifts toward its target";
    EXPECT_GT(flow->speed, 20) << "eased up toward its goal";
    // The target is cleared within the call; no frame runs before the check.
    flow->StopMove(0);
    EXPECT_EQ(flow->target.Get(), nullptr);
}

TEST_F(DriftersTest, ARiverTrailSetsItsFlowByTheLifeItHasLeft) {
    RegisterWorldTemplates(engine.resources());
    GameObject* river = pool->GetObj(SpawnPrefabPath::get(SpawnEnum::Scene_RiverFlow), {0, 0, 0});
    auto* sprite = river->GetComponent<RiverTrailSprite>();
    auto* life = river->GetComponent<FlowCountDown>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(life->countingDown);
    const glm::vec3 turn = river->transform().Find("Turn")->localPosition();
    // A half-open range: -10 may occur, 10 may not.
    EXPECT_GE(turn.x, -10);
    EXPECT_LT(turn.x, 10);
    Frames(1);
    // The same sine, worked out from the life left after the frame: with 0.75 left the ratio would
    // be sin(pi / 4), about 0.707.
    EXPECT_NEAR(sprite->flow()->speedRatio, std::sin((1 - life->LeftRatio()) * glm::pi<float>()), 1e-3);
}

TEST_F(DriftersTest, ARiverTrailDriftsNorthUntilItSeesAMarkerAhead) {
    RegisterWorldTemplates(engine.resources());
    GameObject* river = pool->GetObj(SpawnPrefabPath::get(SpawnEnum::Scene_RiverFlow), {0, 0, 0});
    auto* flow = river->GetComponent<FlowMove>();
    Seconds(3);
    EXPECT_EQ(flow->target.Get(), FlowPos::FarAway());
    EXPECT_GT(river->transform().position().y, 5);
    EXPECT_NEAR(river->transform().position().x, 0, 0.5);
    // Taken after the drift, so the marker lies ahead of where the river is now. It must then
    // replace the far-away target within two frames.
    const glm::vec3 at = river->transform().position();
    GameObject* marker = pool->GetObj(PrefabPath::flowPos, at + glm::vec3(25, 25, 0));
    Frames(2);
    EXPECT_EQ(flow->target.Get(), marker);
}

TEST_F(DriftersTest, AShockLightSinksWhileLitAndRestsDark) {
    GameObject* o = engine.CreateObject("Shock");
    // Kept inactive while it is put together, so that the particle system is assigned and its
    // playOnAwake is off before anything wakes.
    o->SetActive(false);
    auto* shock = o->AddComponent<ShockController>();
    shock->_Particle = engine.CreateObject("P1", &o->transform())->AddComponent<ParticleSystem>();
    shock->_Particle->playOnAwake = false;
    o->SetActive(true);
    EXPECT_FALSE(shock->_Particle->isPlaying());
    int litAt = -1;
    // Waits up to 121 s at 30 frames a second for the light. The count starts at 0, so the 300th
    // frame has index 299, hence the -1 in the check for 10 s.
    for (int f = 0; f < 30 * 121 && litAt < 0; ++f) {
        Frames(1);
        if (shock->_Particle->isPlaying()) litAt = f;
    }
    ASSERT_GE(litAt, 30 * 10 - 1) << "dark for 10 s at least";
    Seconds(20);
    // The full way is 7000 units in 40 s, or 175 a second; the tolerance of 60 covers about a
    // third of a second.
    EXPECT_NEAR(o->transform().localPosition().z, -3500, 60) << "halfway down at 20 s";
    Seconds(20.1);
    EXPECT_FALSE(shock->_Particle->isPlaying());
    EXPECT_FLOAT_EQ(o->transform().localPosition().z, -7000);
}

TEST_F(DriftersTest, AnAreaCleanerReturnsWhatItTouchesAndThenGoes) {
    GameObject* thing = engine.CreateObject("Thing");
    thing->AddComponent<RecursiveLeaf>();
    thing->AddComponent<Rigidbody>()->isKinematic = true;
    thing->AddComponent<SphereCollider>()->isTrigger = true;
    GameObject* cleaner = engine.CreateObject("Cleaner");
    // Both objects stay at the origin, so their trigger spheres overlap from the start.
    cleaner->AddComponent<SphereCollider>()->isTrigger = true;
    cleaner->AddComponent<ClearArea>();
    Frames(2);
    // Taken back means switched off, not destroyed: the pointer is still read here, while the
    // cleaner itself can no longer be found.
    EXPECT_FALSE(thing->activeSelf()) << "taken back";
    Seconds(1.3);
    EXPECT_EQ(engine.Find("Cleaner"), nullptr) << "gone within 1.2 s";
}

}  // namespace
}  // namespace qv::test
