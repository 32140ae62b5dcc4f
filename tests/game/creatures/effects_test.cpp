/*
 * Places pooled effects and steps time past their lifetimes, checking their size, what they follow
 * and when they switch off, and that the pool hands the same object out again. The last test
 * instead builds a bare companion by hand and follows its material's alpha after one wisp contact.
 * Waits within a test add up, so each check's moment is the sum of the waits before it.
 */
#include <gtest/gtest.h>

#include "danger_fixture.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/creatures/near_hide_module.hpp"
#include "game/flight/shield_controller.hpp"
#include "game/frame/particle_controller.hpp"
#include "game/world/fog_circle_controller.hpp"

namespace qv::test {
namespace {

class EffectsTest : public DangerTest {
protected:
    // Takes the object from the pool, so a finished effect shows as inactive and a later call for
    // the same path can return that very object.
    GameObject* Place(std::string_view path, glm::vec3 pos = {300, 300, 0}) {
        return ObjectPool::Instance().GetObj(&holder->transform(), pos, path);
    }
    // Counts 30 frames to the second and rounds to the nearest, so 0.4 s is 12 frames.
    void Seconds(double s) { Frames(int(std::lround(s * 30))); }
};

TEST_F(EffectsTest, ASwampBloomsInAndShrinksAwayOverTwentySeconds) {
    GameObject* swamp = Place(PrefabPath::swamp);
    EXPECT_EQ(swamp->transform().localScale(), glm::vec3(0)) << "nothing shows before it blooms";
    Seconds(0.4);
    EXPECT_NEAR(swamp->transform().localScale().x, 1, 0.05) << "full size after 0.4 s";
    // The clock now stands at 10.2 s. Shrinking runs from 0.4 s to 20 s, and 9.8 of those 19.6 s
    // have passed, hence half size. The next wait ends at 20.1 s, just past the end.
    Seconds(9.8);
    EXPECT_NEAR(swamp->transform().localScale().x, 0.5, 0.03) << "half size 9.8 s later";
    Seconds(9.9);
    EXPECT_FALSE(swamp->activeSelf()) << "gone after 20 s";
}

TEST_F(EffectsTest, AFogCircleHoldsItsSizeForItsLifeAndFollowsItsTarget) {
    GameObject* fog = Place(PrefabPath::fogCircle);
    auto* circle = fog->GetComponent<FogCircleController>();
    // Size 40, a life of 2 s, and a starting place away from the target, so that a distance of
    // zero to the bird later shows the circle has moved to it.
    circle->Init(80 / 2, 2, {10, 10, 0}, bird);
    circle->StartPop();
    Seconds(1);
    EXPECT_FLOAT_EQ(fog->transform().localScale().x, 40);
    EXPECT_NEAR(glm::distance(fog->transform().position(), bird->transform().position()), 0, 1e-3);
    Seconds(1.1);
    EXPECT_FALSE(fog->activeSelf());
}

TEST_F(EffectsTest, BurstsAndHurtFogsGoBackToThePoolWhenDone) {
    GameObject* burst = Place(PrefabPath::ghostExplosion);
    burst->GetComponent<ParticleController>()->StartExplosion();
    GameObject* fog = Place(PrefabPath::damageFog);
    fog->GetComponent<CountDownLiftCycle>()->StartCountDown();
    // Unlike the burst and the fog, the alert is not started by hand; being placed is enough to
    // set it running.
    GameObject* alert = Place(PrefabPath::ghostAlertEffect);
    Seconds(2);
    EXPECT_FALSE(burst->activeSelf());
    EXPECT_FALSE(fog->activeSelf());
    EXPECT_FALSE(alert->activeSelf());
    EXPECT_EQ(Place(PrefabPath::ghostExplosion), burst) << "and are used again";
}

// The protector wraps the bird at five times its size, lasts its lifetime and comes back fresh.
TEST_F(EffectsTest, AProtectorBubblesRoundTheBirdForItsLifetimeAndIsUsedAgain) {
    GameObject* shield = Place(PrefabPath::protector, bird->transform().position());
    auto* controller = shield->GetComponent<ShieldController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(shield->transform().localScale(), glm::vec3(ShieldController::shieldScale));
    EXPECT_NE(shield->GetComponentInChildren<MeshRenderer>(), nullptr) << "it can be seen";
    Seconds(controller->lifeTime * 0.9);
    EXPECT_TRUE(shield->activeSelf());
    // Together the two waits make 1.1 lifetimes, so the shield is seen alive at 0.9 and gone
    // shortly after 1.
    Seconds(controller->lifeTime * 0.2);
    EXPECT_FALSE(shield->activeSelf()) << "back in the pool after its lifetime";
    EXPECT_EQ(Place(PrefabPath::protector), shield);
    // If the old count were kept, a reused shield would already be past its lifetime and vanish at
    // once.
    EXPECT_LT(controller->existTime, controller->lifeTime * 0.1f) << "a reused shield starts its life anew";
}

// A wisp passing through a companion fades it: faint for a second, back to full over two more.
TEST_F(EffectsTest, ACompanionFadesWhenAWispPassesThroughIt) {
    GameObject* companion = engine.CreateObject("Companion");
    companion->AddComponent<Rigidbody>()->isKinematic = true;
    companion->transform().SetPosition({300, 300, 0});
    auto* sphere = companion->AddComponent<SphereCollider>();
    sphere->isTrigger = true;
    auto* fade = companion->AddComponent<NearHideModule>();
    // The module gets a material of its own, so alpha can be read without a renderer.
    fade->_material = std::make_shared<Material>("Lit");
    GhostSpriteController* wisp = Wisp({300, 300, 0});
    Frames(1);
    // The wisp is taken away after a single frame, so that the times below run from one touch.
    wisp->CleanRecycle();
    EXPECT_FLOAT_EQ(fade->_material->GetFloat("_Alpha"), 0.3f);
    Seconds(0.9);
    EXPECT_TRUE(fade->show);
    Seconds(0.2);
    EXPECT_FALSE(fade->show);
    // The rise is reckoned over 3 s from the touch, not from the end of the first second: 0.3 +
    // 0.7 * 1.1 / 3 is about 0.56. Counting 0.1 s of a two-second rise would give about 0.34, well
    // outside the tolerance.
    EXPECT_NEAR(fade->_material->GetFloat("_Alpha"), 0.3f + 0.7f * 1.1f / 3, 0.03f);
    Seconds(2);
    EXPECT_TRUE(fade->show);
    EXPECT_FLOAT_EQ(fade->_material->GetFloat("_Alpha"), 1);
}

}  // namespace
}  // namespace qv::test
