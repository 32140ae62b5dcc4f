/*
 * Checks ray queries against two targets on the y axis: which collider is hit, how far away, and
 * with what point and normal. The fixture places the targets and each test casts from a chosen
 * spot, varying mask, length, direction or collider state. Most casts run without a physics step
 * before them, so the queries must work from the current state of the objects.
 */
#include <gmock/gmock.h>

#include "physics_fixture.hpp"

namespace qv::test {
namespace {

class PhysicsRaycastTest : public PhysicsTest {
protected:
    // Crystals in a row along +y: near one on layer 0 (a trigger), far one on layer 31 (solid).
    PhysicsRaycastTest() {
        // Radius 1 around y = 10 puts its surface at y = 9 and y = 11 on the axis.
        nearCrystal = Sphere("near", {0, 10, 0}, 1, true, false);
        farCrystal = engine.CreateObject("far");
        farCrystal->transform().SetPosition({0, 20, 0});
        farCrystal->SetLayer(31);
        // Spans y = 19 to 21, and has no body or recorder.
        farCrystal->AddComponent<BoxCollider>()->size = {2, 2, 2};
    }
    GameObject* nearCrystal;
    GameObject* farCrystal;
    // Neighbouring floats near this size are at least 128 apart, so tolerances of 1e-3 also check
    // that ray length does not spoil precision.
    static constexpr float kEndless = 2147483648.0f;
};

TEST_F(PhysicsRaycastTest, NearestHitOnTheMaskedLayers) {
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 1, 0}, kEndless, ~0u, hit));
    EXPECT_EQ(&hit.collider->gameObject(), nearCrystal);
    EXPECT_NEAR(hit.distance, 9, 1e-3);
    EXPECT_NEAR(hit.point.y, 9, 1e-3);
    EXPECT_NEAR(hit.normal.y, -1, 1e-3);

    // Layer 31 only, as the touch ray asks, over the game's "endless" length: still exact.
    ASSERT_TRUE(world.Raycast(Ray{{0, 0, 0}, {0, 2, 0}}, kEndless, 1u << 31, hit));
    EXPECT_EQ(&hit.collider->gameObject(), farCrystal);
    // The direction passed has length 2, yet the distance is in world units: 19, not 9.5.
    EXPECT_NEAR(hit.distance, 19, 1e-3);
    EXPECT_NEAR(hit.normal.y, -1, 1e-3);

    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 1, 0}, kEndless, 1u << 5, hit));
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 1, 0}, 8.5f, ~0u, hit));  // too short
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, -1, 0}, kEndless, ~0u, hit));
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 0}, kEndless, ~0u, hit));  // no direction
}

TEST_F(PhysicsRaycastTest, TriggersAreHitUnlessLeftOut) {
    RaycastHit hit;
    // The last argument leaves triggers out, so the nearer sphere is skipped.
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 1, 0}, kEndless, ~0u, hit, false));
    EXPECT_EQ(&hit.collider->gameObject(), farCrystal);
}

TEST_F(PhysicsRaycastTest, AllHitsNearestFirst) {
    std::vector<RaycastHit> hits;
    // Cast downwards from y = 30: the box top at 21 gives 9, the sphere top at 11 gives 19.
    ASSERT_EQ(world.RaycastAll(Ray{{0, 30, 0}, {0, -1, 0}}, kEndless, ~0u, hits), 2u);
    EXPECT_EQ(&hits[0].collider->gameObject(), farCrystal);
    EXPECT_NEAR(hits[0].distance, 9, 1e-3);
    EXPECT_EQ(&hits[1].collider->gameObject(), nearCrystal);
    EXPECT_NEAR(hits[1].distance, 19, 1e-3);
    EXPECT_EQ(world.RaycastAll(Ray{{0, 30, 0}, {0, -1, 0}}, kEndless, 1u, hits), 1u);
    EXPECT_EQ(world.RaycastAll(Ray{{0, 30, 0}, {0, 1, 0}}, kEndless, ~0u, hits), 0u);
    // The previous call left one hit in the vector, so a miss must clear it.
    EXPECT_TRUE(hits.empty());
}

TEST_F(PhysicsRaycastTest, RaySeesWhereCollidersAreNowAndOnlyEnabledOnes) {
    RaycastHit hit;
    nearCrystal->transform().SetPosition({5, 10, 0});  // moved since the last step
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 1, 0}, kEndless, ~0u, hit));
    EXPECT_EQ(&hit.collider->gameObject(), farCrystal);
    farCrystal->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 1, 0}, kEndless, ~0u, hit));
    farCrystal->GetComponent<BoxCollider>()->SetEnabled(true);
    // The collider is enabled again first, so only the inactive object can explain the next miss.
    farCrystal->SetActive(false);
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 1, 0}, kEndless, ~0u, hit));
}

TEST_F(PhysicsRaycastTest, RayStartingInsideAColliderPassesThroughIt) {
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({0, 10, 0}, {0, 1, 0}, kEndless, ~0u, hit));
    EXPECT_EQ(&hit.collider->gameObject(), farCrystal);
    EXPECT_FALSE(world.Raycast({0, 20, 0}, {0, 1, 0}, kEndless, ~0u, hit));
    // An off-centre, diagonal start: the ray leaves the box at (1, 20), and that way out is no
    // hit.
    EXPECT_FALSE(world.Raycast({0.5f, 19.5f, 0}, {1, 1, 0}, kEndless, ~0u, hit));
}

TEST_F(PhysicsRaycastTest, EmptyWorldHitsNothing) {
    engine.Destroy(nearCrystal);
    engine.Destroy(farCrystal);
    // Destroy takes effect at the end of a frame, so one must run before the count drops to zero.
    Step();
    RaycastHit hit;
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 1, 0}, kEndless, ~0u, hit));
    EXPECT_EQ(world.colliderCount(), 0u);
}

}  // namespace
}  // namespace qv::test
