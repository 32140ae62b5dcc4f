/*
 * Checks how rigid bodies turn velocity, drag, forces and explosions into movement, one fixed step
 * at a time. Tests set fields or push forces on the body, call Step, then read the velocity or the
 * object's transform. Expected values are mostly written in terms of the step length, which is
 * 0.02 s at normal time scale.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "physics_fixture.hpp"

namespace qv::test {
namespace {

constexpr float kDt = float(Time::kBaseFixedStep);

class PhysicsBodyTest : public PhysicsTest {
protected:
    // Angular drag is cleared so that a set turning speed stays exact; the test that needs drag
    // sets its own.
    PhysicsBodyTest() {
        bird = engine.CreateObject("bird");
        body = bird->AddComponent<Rigidbody>();
        body->angularDrag = 0;
    }
    glm::vec3 position() const { return bird->transform().position(); }
    GameObject* bird;
    Rigidbody* body;
};

TEST_F(PhysicsBodyTest, VelocityMovesAndDragSlowsAsPhysXDoes) {
    body->velocity = {0, 10, 0};
    Step();
    EXPECT_NEAR(position().y, 10 * kDt, 1e-5);
    body->drag = 5;
    // Drag acts before the move: 10 * (1 - 5 * 0.02) = 9, so this step adds 0.18 to the earlier
    // 0.2.
    Step();
    EXPECT_NEAR(body->velocity.y, 10 * (1 - 5 * kDt), 1e-4);
    EXPECT_NEAR(position().y, 10 * kDt + 10 * (1 - 5 * kDt) * kDt, 1e-5);
    // A drag stronger than one step can take leaves the body at rest, never going backwards.
    body->drag = 1000;
    // Here 1 - 1000 * 0.02 is -19, which would reverse the body if the factor were not held at
    // zero.
    Step();
    EXPECT_EQ(body->velocity, glm::vec3(0.0f));
}

TEST_F(PhysicsBodyTest, AngularVelocityTurnsAboutZOnly) {
    body->angularVelocity = {3, 3, glm::radians(90.0f) / kDt / 10};  // a quarter turn in ten steps
    // A quarter turn in 0.2 s needs about 7.85 rad/s, more than the default limit of 7, so the
    // limit is raised.
    body->maxAngularVelocity = 1000;
    Step(10);
    EXPECT_NEAR(bird->transform().eulerAngles().z, 90, 1e-2);
    EXPECT_NEAR(bird->transform().eulerAngles().x, 0, 1e-3);
    EXPECT_NEAR(bird->transform().eulerAngles().y, 0, 1e-3);
    body->angularVelocity = {0, 0, 2};
    body->angularDrag = 10;
    Step();
    EXPECT_NEAR(body->angularVelocity.z, 2 * (1 - 10 * kDt), 1e-5);
}

TEST_F(PhysicsBodyTest, AngularSpeedIsClampedToItsMaximum) {
    body->angularVelocity = {0, 0, -20};
    Step();
    EXPECT_NEAR(body->angularVelocity.z, -7, 1e-5);
    // 7 * 0.02 rad is about 8.02 degrees, and the negative turn reads back as about 351.98.
    EXPECT_NEAR(bird->transform().eulerAngles().z, 360 - glm::degrees(7 * kDt), 1e-3);
}

struct ForceCase {
    ForceMode mode;
    float velocityAfterOneStep;  // a force of 10 on a body of mass 2
};

class PhysicsForceTest : public PhysicsBodyTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(PhysicsForceTest, ForceModesScaleByMassAndStep) {
    body->mass = 2;
    body->AddForce({10, 0, 0}, GetParam().mode);
    EXPECT_EQ(body->velocity.x, 0);  // forces wait for the step
    Step();
    EXPECT_NEAR(body->velocity.x, GetParam().velocityAfterOneStep, 1e-5);
    Step();
    EXPECT_NEAR(body->velocity.x, GetParam().velocityAfterOneStep, 1e-5);  // used up
}

// With mass 2 and a 0.02 s step the four modes give 0.1, 0.2, 5 and 10; only Force and Impulse
// divide by mass, and only Force and Acceleration scale with the step.
INSTANTIATE_TEST_SUITE_P(Modes, PhysicsForceTest,
                         ::testing::Values(ForceCase{ForceMode::Force, 10 / 2.0f * kDt},
                                           ForceCase{ForceMode::Acceleration, 10 * kDt},
                                           ForceCase{ForceMode::Impulse, 10 / 2.0f},
                                           ForceCase{ForceMode::VelocityChange, 10}));

TEST_F(PhysicsBodyTest, ZeroMassDoesNotBreakTheBody) {
    body->mass = 0;
    // An impulse is divided by mass, so a mass of zero must not put infinity into the velocity.
    body->AddForce({1, 0, 0}, ForceMode::Impulse);
    Step();
    EXPECT_TRUE(std::isfinite(body->velocity.x));
    EXPECT_TRUE(std::isfinite(position().x));
}

TEST_F(PhysicsBodyTest, ExplosionPushesAwayWithLinearFalloff) {
    bird->transform().SetPosition({3, 4, 0});  // 5 from the origin
    // Distance 5 of radius 10 leaves half the strength, 50, along the direction (0.6, 0.8), so the
    // velocity becomes (30, 40).
    body->AddExplosionForce(100, {0, 0, 0}, 10, ForceMode::VelocityChange);
    Step();
    EXPECT_NEAR(body->velocity.x, 50 * 0.6f, 1e-4);
    EXPECT_NEAR(body->velocity.y, 50 * 0.8f, 1e-4);
    body->velocity = {};
    body->AddExplosionForce(100, {0, 0, 0}, 4, ForceMode::VelocityChange);  // out of reach
    body->AddExplosionForce(100, position(), 4, ForceMode::VelocityChange);  // at the centre: no direction
    Step();
    EXPECT_EQ(body->velocity, glm::vec3(0.0f));
    body->AddExplosionForce(100, {0, 0, 0}, 0, ForceMode::VelocityChange);  // no radius: no falloff
    Step();
    EXPECT_NEAR(glm::length(body->velocity), 100, 1e-3);
}

TEST_F(PhysicsBodyTest, KinematicBodyMovesOnlyByItsTransform) {
    body->isKinematic = true;
    body->velocity = {5, 0, 0};
    body->angularVelocity = {0, 0, 1};
    body->AddForce({100, 0, 0}, ForceMode::VelocityChange);
    Step();
    EXPECT_EQ(position(), glm::vec3(0.0f));
    EXPECT_EQ(bird->transform().rotation(), glm::quat(1, 0, 0, 0));
    // The move is stored and carried out by the next step, not at once.
    body->MovePosition({1, 2, 3});
    EXPECT_EQ(position(), glm::vec3(0.0f));
    Step();
    EXPECT_EQ(position(), glm::vec3(1, 2, 3));
    body->isKinematic = false;
    EXPECT_EQ(body->velocity, glm::vec3(5, 0, 0));  // the pushed force was dropped, not kept
}

TEST_F(PhysicsBodyTest, DisabledOrInactiveBodyIsNotMoved) {
    body->velocity = {0, 10, 0};
    body->SetEnabled(false);
    Step();
    EXPECT_EQ(position(), glm::vec3(0.0f));
    body->SetEnabled(true);
    bird->SetActive(false);
    Step();
    EXPECT_EQ(position(), glm::vec3(0.0f));
    bird->SetActive(true);
    Step();
    EXPECT_NEAR(position().y, 10 * kDt, 1e-5);
    // Switching off and on must leave one registration; a second would move the body twice per
    // step.
    EXPECT_EQ(world.bodyCount(), 1u);
}

TEST_F(PhysicsBodyTest, ChildBodyMovesInWorldSpace) {
    GameObject* holder = engine.CreateObject("holder");
    holder->transform().SetPosition({100, 0, 0});
    holder->transform().SetEulerAngles({0, 0, 90});
    // Passing false keeps the local position, so the bird starts at the holder's (100, 0, 0). If
    // the step were added in local space, the holder's 90 degree turn would send it along world -x
    // instead of +y.
    bird->transform().SetParent(&holder->transform(), false);
    body->velocity = {0, 10, 0};
    Step();
    EXPECT_NEAR(position().x, 100, 1e-4);
    EXPECT_NEAR(position().y, 10 * kDt, 1e-4);
}

TEST_F(PhysicsBodyTest, TimeScaleSetsTheStepAndZeroStopsIt) {
    body->velocity = {0, 10, 0};
    engine.time().timeScale = 0;
    Step(5);
    EXPECT_EQ(position(), glm::vec3(0.0f));
    // Half speed: one step per 0.02 s of real time, each 0.01 s long.
    engine.time().timeScale = 0.5;
    // Two steps of 0.01 s at speed 10 move the body 0.2.
    Step(2);
    EXPECT_DOUBLE_EQ(engine.time().fixedDeltaTime, 0.01);
    EXPECT_NEAR(position().y, 10 * 0.02, 1e-5);
}

TEST_F(PhysicsBodyTest, BodyCarriesItsCollidersIntoContact) {
    auto* sphere = bird->AddComponent<SphereCollider>();
    bird->AddComponent<ContactRecorder>(log);
    sphere->radius = 0.5f;
    Sphere("gem", {0, 2, 0}, 0.5f, true, false);
    body->velocity = {0, 22.5f, 0};  // 0.45 units a step
    // Radii of 0.5 each touch once the centres are 1 apart, so the bird must climb 1 unit. Two
    // steps reach 0.9, the third 1.35.
    Step(2);
    EXPECT_THAT(Take(), ::testing::IsEmpty());
    Step();
    EXPECT_THAT(Take(), ::testing::ElementsAre("bird enter gem", "gem enter bird"));
}

}  // namespace
}  // namespace qv::test
