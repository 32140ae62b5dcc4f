#include <cmath>

#include "touch_fixture.hpp"
#include "engine/tween/tween_system.hpp"
#include "game/flight/body_steering.hpp"
#include "game/flight/camera_controller.hpp"
#include "game/flight/camera_effet.hpp"
#include "game/flight/camera_view_controller.hpp"
#include "game/frame/vector_util.hpp"

namespace qv::test {
namespace {

// The touch world plus the camera rig: a holder body following the bird, the main camera in it
// and the transform the top-down view tilts.
class CameraTest : public TouchTest {
protected:
    CameraTest() {
        engine.AddSystem<TweenSystem>(engine);
        birdAtRig = bird->transform().position();
        engine.BeginBuild();
        holder = engine.CreateObject("CameraHolder");
        holder->transform().SetPosition({0, -20, 15});
        holderBody = holder->AddComponent<Rigidbody>();
        holderBody->angularDrag = 0;
        holderBody->isKinematic = false;
        cameraHolder = holder->AddComponent<CameraController>();
        view = engine.CreateObject("ViewTilt", &holder->transform());
        view->transform().SetLocalEulerAngles({-60, 0, 0});
        GameObject* camera = engine.CreateObject("MainCamera", &view->transform());
        viewController = camera->AddComponent<CameraViewController>();
        viewController->viewObj = view;
        effect = camera->AddComponent<CameraEffet>();
        engine.EndBuild();
    }

    // The signed angle from the holder's heading to `to`, in degrees.
    float HolderAngleTo(glm::vec2 to) const {
        return VectorUtil::GetZRotateAngle(BodySteering::Planar(holder->transform().up()), to);
    }
    void SetViewType(int type) { store.SetInt(StoreKey::view_type, type); }

    glm::vec3 birdAtRig{0};
    GameObject* holder = nullptr;
    Rigidbody* holderBody = nullptr;
    CameraController* cameraHolder = nullptr;
    GameObject* view = nullptr;
    CameraViewController* viewController = nullptr;
    CameraEffet* effect = nullptr;
};

TEST_F(CameraTest, TheHolderFollowsAtItsOffset) {
    Frames(30);
    const glm::vec3 offset = holder->transform().position() - bird->transform().position();
    EXPECT_NEAR(glm::distance(offset, cameraHolder->diff), 0, 0.5f);  // within one step of flight
    EXPECT_NEAR(glm::distance(cameraHolder->diff, glm::vec3(0, -20, 15) - birdAtRig), 0, 1e-4);
}

TEST_F(CameraTest, ViewTypeZeroKeepsNorthUpWhateverTheHeading) {
    SetViewType(0);
    holder->transform().SetRotation(Transform::Euler({0, 0, 40}));
    context->ForceTurn({1, 0});
    actor->Move({1, 0});
    Frames(600);
    EXPECT_NEAR(HolderAngleTo({0, 1}), 0, 1.0f);
}

TEST_F(CameraTest, ViewTypeOneTurnsWithTheBird) {
    SetViewType(1);
    left->dragging = true;  // keep steering west
    actor->Move({-1, 0});
    Frames(60);
    left->dragging = false;
    actor->Move({-1, 0});
    Frames(900);
    EXPECT_NEAR(HolderAngleTo({-1, 0}), 0, 2.0f);
}

TEST_F(CameraTest, ViewTypeTwoWaitsThreeSecondsAfterTheFingerAndRampsOverFive) {
    SetViewType(2);
    context->ForceTurn({-1, 0});
    left->dragging = true;
    Frames(30);
    EXPECT_EQ(holderBody->angularVelocity.z, 0);
    EXPECT_EQ(cameraHolder->startRotateCameraTime, -1);
    const float stillAngle = HolderAngleTo({0, 1});
    EXPECT_NEAR(stillAngle, 0, 1e-3);

    left->dragging = false;
    joysticks->IsTouching();  // the last touch is now
    const double lifted = engine.time().unscaledTime;
    Frames(87);  // 2.9 s
    EXPECT_EQ(holderBody->angularVelocity.z, 0);
    Frames(6);  // past 3 s: the turning phase begins
    ASSERT_GT(cameraHolder->startRotateCameraTime, lifted + 3);
    const float early = std::abs(holderBody->angularVelocity.z);
    EXPECT_GT(early, 0);
    // Slow at first: the ramp candidate is the smallest, a fraction of the fastest speed.
    const double ramp = (engine.time().unscaledTime - cameraHolder->startRotateCameraTime) / 5;
    EXPECT_LT(early, 50 * 0.5f * 0.02f * float(ramp) + 1e-4f);
}

TEST(CameraTurnSpeed, TheSlowestOfTheFiveCandidatesIsUsed) {
    // Fully ramped, small angles are slow (|a| / 100 or the sine).
    EXPECT_NEAR(CameraController::TurnSpeed(10, 0, 50, 10), 5, 1e-4);
    // Nearly opposite headings turn slowly too: (180 − |a|) / 180.
    EXPECT_NEAR(CameraController::TurnSpeed(-170, 0, 50, 10), 50 * 10.0f / 180, 1e-4);
    // At a right angle every shape but the ramp is at its peak or near it.
    EXPECT_NEAR(CameraController::TurnSpeed(90, 0, 50, 1), 10, 1e-4);
    EXPECT_NEAR(CameraController::TurnSpeed(90, 10, 50, 0), 10, 1e-4);
}

TEST_F(CameraTest, FlyingFastInAHighwayPullsTheCameraBackAndItReturnsLater) {
    Frames(20);
    ASSERT_NEAR(viewController->transform().localPosition().z, -5, 0.1f);
    PlayerCollidar::inHighway = true;
    Frames(75);  // 2.5 s at up to 96
    EXPECT_FLOAT_EQ(viewController->diff, 20);
    EXPECT_LT(viewController->transform().localPosition().z, -29);

    PlayerCollidar::inHighway = false;
    const double lastIncrease = viewController->_lastUpTime4Incr;
    while (engine.time().time < lastIncrease + 1.9) {
        Frames(1);
        ASSERT_FLOAT_EQ(viewController->diff, 20) << engine.time().time - lastIncrease;
    }
    Frames(120);
    EXPECT_LT(viewController->diff, 20);
}

TEST_F(CameraTest, ResetBringsTheCameraBackToItsNearDistance) {
    viewController->diff = 20;
    viewController->Reset();
    EXPECT_EQ(viewController->diff, 0);
}

TEST_F(CameraTest, GuardModeTiltsTheViewTopDownOverFiveSeconds) {
    Frames(1);
    const glm::vec3 normal = view->transform().localPosition();
    gameManager->SetGameState(GameState::Guard);
    Frames(30 * 3);
    const float midway = view->transform().localPosition().z;
    EXPECT_LT(midway, normal.z);
    EXPECT_GT(midway, -100);
    Frames(30 * 4);
    EXPECT_NEAR(viewController->progress, 1, 1e-6);
    EXPECT_NEAR(glm::distance(view->transform().localPosition(), glm::vec3(0, 0, -100)), 0, 1e-3);
    EXPECT_NEAR(std::abs(glm::dot(view->transform().localRotation(), glm::quat(1, 0, 0, 0))), 1, 1e-5);
}

TEST_F(CameraTest, AShakeJoltsTheCameraAndLeavesItWhereItWas) {
    Frames(10);
    GameObject& camera = viewController->gameObject();
    viewController->SetEnabled(false);  // hold the distance still
    const glm::vec3 rest = camera.transform().localPosition();
    effect->AsynShake(0.5f);
    Frames(5);
    EXPECT_GT(glm::distance(camera.transform().localPosition(), rest), 0.01f);
    effect->AsynShake(0.5f);  // a second hit in the middle of the first
    Frames(30);
    EXPECT_NEAR(glm::distance(camera.transform().localPosition(), rest), 0, 1e-4);
}

TEST_F(CameraTest, StoryViewMovesTheCameraToItsSetDistance) {
    viewController->ChangeBySpeed = false;
    viewController->SetView(-100);
    Frames(75);  // 2.5 s: halfway up the 5 s ramp
    EXPECT_NEAR(viewController->transform().localPosition().z, -50, 2);
    Frames(120);
    EXPECT_NEAR(viewController->transform().localPosition().z, -100, 1e-3);
}

}  // namespace
}  // namespace qv::test
