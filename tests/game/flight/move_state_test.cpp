/*
 * Checks the bird's movement states (stopped, normal flight and dash) and the speed and heading
 * that each gives the body. Commands go in through the context, the controller or the action
 * manager, and frames then carry them to the rigidbody and the animator flags. Cruising speed is
 * 24 and is scaled by wind, highways, traps and the game state; a dash or boost multiplies it for
 * a short time. Whether a joystick manager exists changes where the bird steers, so some tests
 * create one first.
 */
#include <cmath>

#include "flight_fixture.hpp"
#include "game/flight/body_steering.hpp"
#include "game/flight/double_joystick_manager.hpp"

namespace qv::test {
namespace {

using MoveStateTest = FlightTest;

// Positive degrees turn counter-clockwise and keep the length: {0, 1} turned by 90 becomes {-1,
// 0}.
glm::vec2 Rotated(glm::vec2 v, float degrees) {
    const float r = glm::radians(degrees);
    return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

TEST_F(MoveStateTest, AtAwakeTheBirdIsStoppedAndFacesNorth) {
    EXPECT_EQ(context->currState, MoveState::Stop);
    EXPECT_EQ(context->moveSpeed, 0);
    // The body already has one unit of velocity to the north although moveSpeed is zero, so a
    // stopped bird still has a direction of flight.
    EXPECT_EQ(body->velocity, glm::vec3(0, 1, 0));
    // The fixture never sets this field; the context finds the body by itself.
    EXPECT_EQ(context->flyBody.Get(), flyBody);
}

TEST_F(MoveStateTest, AZeroStickVectorChangesNeitherStateNorHeading) {
    context->Move({0, 0});
    EXPECT_EQ(context->currState, MoveState::Stop);
    EXPECT_EQ(context->moveDirection, glm::vec2(0, 0));

    context->Move({1, 0});
    ASSERT_EQ(context->currState, MoveState::Normal);
    // The same rule holds through the action manager: a zero vector neither stops the bird nor
    // turns it.
    actor->Move({0, 0});
    EXPECT_EQ(context->currState, MoveState::Normal);
    EXPECT_EQ(context->moveDirection, glm::vec2(1, 0));
}

TEST_F(MoveStateTest, AStoppedBirdAskedToMoveJumpsToCruisingSpeed) {
    ASSERT_LT(context->moveSpeed, 0.1f);
    context->Move({0, 1});
    // One frame is enough because a start from rest skips the easing and takes 24 at once.
    Frames(1);
    EXPECT_FLOAT_EQ(context->moveSpeed, 24);
    EXPECT_NEAR(Speed(), 24, 1e-3);
}

TEST_F(MoveStateTest, ADashFliesTenTimesFasterThenBoostsAndASecondDashIsIgnored) {
    context->Move({0, 1});
    Frames(3);
    EXPECT_TRUE(controller->ForceDash({1, 0}));
    EXPECT_EQ(context->currState, MoveState::ForceDash);
    // 24 × 10, read before any frame has passed: the dash sets velocity and facing within the call
    // itself.
    EXPECT_NEAR(body->velocity.x, 240, 1e-3);
    EXPECT_NEAR(bird->transform().up().x, 1, 1e-5);
    EXPECT_TRUE(animator->GetBool("Dash"));

    EXPECT_FALSE(controller->ForceDash({0, 1}));  // during the 0.05 s of the dash
    context->Move({-1, 0});                        // steering is ignored too
    EXPECT_EQ(context->moveDirection, glm::vec2(1, 0));

    Frames(2);  // 0.067 s: the dash is over
    EXPECT_EQ(context->currState, MoveState::Normal);
    EXPECT_EQ(flyBody->transform().localRotation(), glm::quat(1, 0, 0, 0));
    EXPECT_FALSE(animator->GetBool("Dash"));
    EXPECT_TRUE(animator->GetBool("Run"));
    // The boost: four times the cruising speed for 0.1 s, then easing back at rate 2.
    EXPECT_FLOAT_EQ(context->moveSpeed, 96);
    // moveSpeed is raised as soon as the dash ends, and the body is checked one frame later.
    Frames(1);
    EXPECT_NEAR(Speed(), 96, 1e-3);
    // Five frames after the dash make 0.17 s, so the 0.1 s boost has run out and the speed is
    // somewhere between 96 and 24.
    Frames(4);
    EXPECT_LE(context->boostLeftTime, 0);
    EXPECT_LT(context->moveSpeed, 96);
    EXPECT_GT(context->moveSpeed, 24);
}

TEST_F(MoveStateTest, TheVisualBodyRollsDuringADash) {
    context->Move({0, 1});
    Frames(1);
    context->ForceDash({0, 1});
    Frames(1);  // one frame of the dash: 7200 °/s × 1/30 s = 240°
    const glm::quat roll = flyBody->transform().localRotation();
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1.
    EXPECT_NEAR(std::abs(glm::dot(roll, Transform::Euler({0, 240, 0}))), 1, 1e-4);
}

TEST_F(MoveStateTest, ADashClearsTheWind) {
    receiver->outForce = {0, 40, 0};
    controller->ForceDash({0, 1});
    EXPECT_EQ(receiver->outForce, glm::vec3(0));
    // No frame passes between the two calls, so the first dash is still under way when the second
    // is asked for.
    receiver->outForce = {0, 40, 0};
    controller->ForceDash({0, 1});  // refused, but the wind is cleared all the same
    EXPECT_EQ(receiver->outForce, glm::vec3(0));
}

// One wind: its strength, its angle in degrees from the heading, and the cruising speed that
// should follow.
struct WindCase {
    float strength;
    float awayDegrees;
    float expected;
};

class CruisingSpeedTest : public MoveStateTest, public ::testing::WithParamInterface<WindCase> {};

TEST_P(CruisingSpeedTest, FollowsTheWindByItsAngleToTheHeading) {
    const WindCase c = GetParam();
    context->moveDirection = {0, 1};
    const glm::vec2 wind = Rotated({0, c.strength}, c.awayDegrees);
    receiver->outForce = {wind.x, wind.y, 0};
    EXPECT_NEAR(context->NormalSpeed(), c.expected, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Winds, CruisingSpeedTest,
                         ::testing::Values(WindCase{0, 0, 24},      // calm
                                           WindCase{24, 0, 24},     // not stronger than cruising
                                           WindCase{40, 30, 42},    // a tail wind carries the bird
                                           WindCase{30, 120, 10.5f},  // max(60/180 × 30, 7.2) × 1.05
                                           WindCase{30, 175, 7.56f}));  // never slower than 7.2 × 1.05

// A highway multiplies 24 by four, or by two in the Guard state, and a trap halves it.
TEST_F(MoveStateTest, HighwaysAndTrapsScaleTheCruisingSpeed) {
    PlayerCollidar::inHighway = true;
    EXPECT_FLOAT_EQ(context->NormalSpeed(), 96);
    gameManager->SetGameState(GameState::Guard);
    EXPECT_FLOAT_EQ(context->NormalSpeed(), 48);
    PlayerCollidar::inHighway = false;
    context->Trapped = true;
    EXPECT_FLOAT_EQ(context->NormalSpeed(), 12);
}

// NormalSpeed also sets the animator flags as it computes: below 19.2 the wings beat and above 24
// they glide. It is called here for that effect, and its result is not used.
TEST_F(MoveStateTest, TheCruisingSpeedChoosesWingBeatsOrGlide) {
    context->Trapped = true;  // 12, below 19.2
    animator->SetBool("Run", false);
    context->NormalSpeed();
    EXPECT_TRUE(animator->GetBool("Run"));
    context->Trapped = false;
    PlayerCollidar::inHighway = true;  // 96, above 24
    context->NormalSpeed();
    EXPECT_TRUE(animator->GetBool("Glide"));
}

TEST_F(MoveStateTest, WithoutAJoystickManagerTheBirdSteersDueNorth) {
    context->ForceTurn({1, 0});
    context->Move({1, 0});
    // Both calls asked for east, yet the answer is north: the stick direction is not followed
    // while no joystick manager exists.
    EXPECT_EQ(context->GetMoveDirection(), glm::vec2(0, 1));
    Frames(1);
    EXPECT_GT(body->angularVelocity.z, 0);  // east to north is a left (counter-clockwise) turn
    EXPECT_TRUE(animator->GetBool("TurnLeft"));
    // Three seconds let the gradual turn finish.
    Frames(90);
    EXPECT_GT(bird->transform().up().y, 0.99f);
}

TEST_F(MoveStateTest, TurningUsesTwiceTheAngleTimesTheFrameTime) {
    engine.CreateObject("Joysticks")->AddComponent<DoubleJoystickManager>();
    context->Move({1, 0});  // 90° to the right of north
    Frames(1);
    // 90 × 1/30 × 2 = 6, negative because a right turn is clockwise about z.
    EXPECT_NEAR(body->angularVelocity.z, -90 * kFrame * 2, 1e-4);
    EXPECT_TRUE(animator->GetBool("TurnRight"));
}

TEST_F(MoveStateTest, WithAJoystickManagerAndNoDragTheBirdKeepsItsCourse) {
    engine.CreateObject("Joysticks")->AddComponent<DoubleJoystickManager>();
    context->ForceTurn({-1, 1});
    context->Move({1, 0});
    Frames(1);
    const glm::vec2 course = BodySteering::PlanarOfUnit(body->velocity);
    // After the frame, moveDirection must agree with the way the body really flies, not with the
    // east that was asked for.
    EXPECT_NEAR(glm::distance(context->moveDirection, course), 0, 1e-4);
}

TEST_F(MoveStateTest, AStrongWindSteersTowardThePointAheadOfIt) {
    engine.CreateObject("Joysticks")->AddComponent<DoubleJoystickManager>();
    bird->transform().SetPosition({0, 0, 0});
    receiver->target->transform().SetPosition({10, 0, 3});
    receiver->outForce = {30, 0, 0};
    // The wind of 30 is stronger than cruising, so the heading points from the bird to the target.
    // The target's z of 3 plays no part, and the result has length one.
    EXPECT_EQ(context->GetMoveDirection(), glm::vec2(1, 0));
    // At 20 the wind is weaker than cruising, and the bird's own direction is returned.
    receiver->outForce = {20, 0, 0};
    context->moveDirection = {0, 1};
    EXPECT_EQ(context->GetMoveDirection(), glm::vec2(0, 1));
}

TEST_F(MoveStateTest, StoppingEasesTheSpeedDown) {
    context->Move({0, 1});
    Frames(2);
    controller->StopMove();
    EXPECT_EQ(context->currState, MoveState::Stop);
    EXPECT_TRUE(animator->GetBool("Idle"));
    const float before = context->moveSpeed;
    Frames(1);
    // One frame keeps 1 - 0.9/30 = 0.97 of the speed, so 24 becomes 23.28. At that rate 150 frames
    // leave about 0.25.
    EXPECT_NEAR(context->moveSpeed, before * (1 - kFrame * 0.9), 1e-3);
    Frames(150);
    EXPECT_LT(Speed(), 1);
}

TEST_F(MoveStateTest, BoostNeedsAMovingBird) {
    controller->Boost();
    // On a stopped bird the boost timer starts but the speed stays zero. Once Move has put the
    // bird in normal flight, the same call gives 4 × 24.
    EXPECT_EQ(context->moveSpeed, 0);
    EXPECT_FLOAT_EQ(context->boostLeftTime, 0.1f);
    context->Move({0, 1});
    controller->Boost();
    EXPECT_EQ(context->moveSpeed, 96);
}

TEST_F(MoveStateTest, TheActionManagerStopsTheWingsAtOnceAndTheBodyLater) {
    actor->Move({0, 1});
    Frames(1);
    actor->StopMove();
    EXPECT_TRUE(animator->GetBool("Idle"));
    EXPECT_EQ(context->currState, MoveState::Normal);
    // The two checks bracket the delay: the state is still Normal after five frames and Stop after
    // seven.
    Frames(5);  // 0.17 s
    EXPECT_EQ(context->currState, MoveState::Normal);
    Frames(2);  // 0.23 s
    EXPECT_EQ(context->currState, MoveState::Stop);
}

TEST_F(MoveStateTest, ForceTurnOfAVanishingDirectionLeavesTheHeading) {
    // So short a vector cannot be normalised reliably, and dividing by its length could fill the
    // rotation with NaN.
    context->ForceTurn({0, 1e-7f});
    EXPECT_FALSE(std::isnan(bird->transform().up().x));
    EXPECT_NEAR(bird->transform().up().y, 1, 1e-6);
}

}  // namespace
}  // namespace qv::test
