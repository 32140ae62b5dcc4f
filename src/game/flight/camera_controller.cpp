/*
 * Carries the camera holder along with the bird and turns it in the physics step. FixedUpdate
 * first moves the holder, then asks CanRotateNow whether it may turn. If not, the turn is halted
 * and its start time cleared; if so, RotateView sets an angular velocity whose speed comes from
 * TurnSpeed. The start time links the two, as it tells how long the present turning phase has
 * lasted.
 */
#include "game/flight/camera_controller.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/engine.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/flight/body_steering.hpp"
#include "game/flight/control_settings.hpp"
#include "game/flight/double_joystick_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/vector_util.hpp"

namespace qv {

namespace {
// With the auto view, turning waits this long after the last touch.
constexpr double kAutoViewWait = 3.0;
// The last candidate ramps up over this long from the start of a turning phase.
constexpr double kTurnRampTime = 5.0;
}  // namespace

void CameraController::Awake() { m_Rigidbody = gameObject().GetComponent<Rigidbody>(); }

void CameraController::OnEnable() {
    // The offset is whatever lies between holder and bird at this moment, so both must be in place
    // before enabling. Without a bird the former offset stays.
    if (GameObject* bird = GameUtil::GetPlayer()) diff = transform().position() - bird->transform().position();
}

bool CameraController::CanRotateNow() const {
    // Only view type 2 waits for the touches to end; the other types may turn at any time.
    if (ControlSettings::ViewType() != 2) return true;
    DoubleJoystickManager* joysticks = DoubleJoystickManager::Instance();
    if (!joysticks) return true;
    if (joysticks->IsTouching()) return false;
    return Time::Get().unscaledTime - joysticks->GetLastTouchTime() > kAutoViewWait;
}

void CameraController::FixedUpdate() {
    GameObject* bird = GameUtil::GetPlayer();
    if (!bird) return;
    transform().SetPosition(bird->transform().position() + diff);
    if (!CanRotateNow()) {
        startRotateCameraTime = -1;
        // The body would keep turning at its last angular velocity if this were not cleared.
        if (Rigidbody* body = m_Rigidbody.Get()) body->angularVelocity = glm::vec3{0, 0, 0};
        return;
    }
    // Set once per phase, so the ramp in TurnSpeed starts anew after each suspension.
    if (startRotateCameraTime < 0) startRotateCameraTime = Time::Get().unscaledTime;
    RotateView();
}

// For a = 90, speeds 0 to 50 and 10 s of turning, the candidates are 45, 50, 25, 50 and 50, so 25
// is used. The first and fourth slow the turn near its goal, the second and third also near a half
// turn, and the last softens the start.
float CameraController::TurnSpeed(float a, float minSpeed, float maxSpeed, double turningFor) {
    const float m = minSpeed;
    const float d = maxSpeed - minSpeed;
    const float abs = std::abs(a);
    const float candidates[] = {
        m + std::min(abs / 100, 1.0f) * d,
        m + std::min(std::abs(std::sin(a / 180 * std::numbers::pi_v<float>)), 1.0f) * d,
        m + std::clamp((180 - abs) / 180, 0.0f, 1.0f) * d,
        m + std::min(std::abs(a / 90), 1.0f) * d,
        m + std::clamp(float(turningFor / kTurnRampTime), 0.0f, 1.0f) * d,
    };
    return *std::min_element(std::begin(candidates), std::end(candidates));
}

void CameraController::RotateView() {
    Rigidbody* body = m_Rigidbody.Get();
    GameObject* bird = GameUtil::GetPlayer();
    if (!body || !bird) return;
    const glm::vec2 holderUp = BodySteering::Planar(transform().up());
    // View type 0 keeps north up; the others follow the bird's heading.
    const glm::vec2 wanted =
        ControlSettings::ViewType() == 0 ? glm::vec2(0, 1) : BodySteering::Planar(bird->transform().up());
    const float a = VectorUtil::GetZRotateAngle(holderUp, wanted);
    const float s = TurnSpeed(a, MinDegreeSpeed, MaxDegreeSpeed, Time::Get().unscaledTime - startRotateCameraTime);
    const float dt = float(Time::Get().deltaTime);
    // TurnSpeed gives no direction, so the sign of a supplies it. Below 0.001 degrees the holder
    // rests instead of jittering about the goal. A speed of 25 at a 0.02 s step gives 0.25.
    body->angularVelocity = glm::vec3{0, 0, std::abs(a) > 0.001f ? (a >= 0 ? 1 : -1) * s * 0.5f * dt : 0.0f};
}

}  // namespace qv
