/*
 * Moves the camera along z and tilts the view, as two separate motions run by Update.
 * UpdateDistance sets this object's own local position, either from the bird's speed or from the
 * value given to SetView. UpdateTopDown blends viewObj between the pose saved in Start and the
 * top-down pose. The wish for the top-down view is refreshed by a scheduled job about once a
 * second, and the blend follows it every frame.
 */
#include "game/flight/camera_view_controller.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/engine.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/flight/move_controller.hpp"
#include "game/frame/constant.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/rnd_util.hpp"

namespace qv {

namespace {
constexpr float kPullRate = 10.0f;       // units of diff per second
constexpr float kMaxDiff = 20.0f;
constexpr double kEaseBackDelay = 2.0;   // seconds after the last increase
constexpr float kNearDistance = -5.0f;   // camera z at cruising speed
constexpr float kPullBackRange = 25.0f;  // extra distance at full pull-back
constexpr double kSetViewTime = 11.0;
constexpr double kSetViewRamp = 5.0;
constexpr float kTiltTime = 5.0f;
}  // namespace

bool CameraViewController::NeedTopDownView() {
    const GameManager* manager = GameManager::instance();
    return manager && (manager->NearRiddle() || manager->IsGuardMode());
}

void CameraViewController::Start() {
    if (GameObject* view = viewObj.Get()) {
        // This pose is the end of the blend at progress 0, so it must be read before UpdateTopDown
        // first moves the view.
        startStatePos = view->transform().localPosition();
        startRotate = view->transform().localRotation();
    }
}

void CameraViewController::OnEnable() {
    direct_top = NeedTopDownView();
    task.Stop();
    const double first = RndUtil::Raw(1);
    // After a random first delay the one-shot job replaces itself in task with the repeating one.
    // Task thus holds whichever is pending, and one Stop ends either.
    task = gameObject().engine().scheduler().After(
        first, [self = Ref<CameraViewController>(this)] {
            CameraViewController* c = self.Get();
            if (!c) return;
            c->direct_top = NeedTopDownView();
            c->task = c->gameObject().engine().scheduler().Every(
                1.0, [self] {
                    if (CameraViewController* again = self.Get()) again->direct_top = NeedTopDownView();
                },
                TimeKind::Scaled, ObjectRef(&c->gameObject()));
        },
        TimeKind::Scaled, ObjectRef(&gameObject()));
}

void CameraViewController::OnDisable() { task.Stop(); }

// Forgets the pull-back, but the camera still eases to its near distance over the next frames.
void CameraViewController::Reset() {
    diff = 0;
    UpdateDistance();
}

// Takes effect only while ChangeBySpeed is off, and starts the ramp again from z = 0.
void CameraViewController::SetView(float view) {
    _TargetView = view;
    setTargetTime = Time::Get().time;
}

void CameraViewController::Update() {
    UpdateDistance();
    UpdateTopDown();
}

void CameraViewController::UpdateDistance() {
    const Time& time = Time::Get();
    const float dt = float(time.deltaTime);
    if (!ChangeBySpeed) {
        const double since = time.time - setTargetTime;
        // The ramp is full after 5 s and the position is held until 11 s, after which it is left
        // alone. With a target of -20, z is -10 after 2.5 s.
        if (since <= kSetViewTime) {
            const float ramp = std::clamp(float(since / kSetViewRamp), 0.0f, 1.0f);
            transform().SetLocalPosition({0, 0, _TargetView * ramp});
        }
        return;
    }
    GameObject* bird = GameUtil::GetPlayer();
    // Without a bird flown by a MoveController the camera stays at its present distance.
    if (!bird || !bird->GetComponent<MoveController>()) return;
    const Rigidbody* body = bird->GetComponent<Rigidbody>();
    const float excess = (body ? glm::length(body->velocity) : 0.0f) - Constant::NormalSpeed;
    if (excess >= 0.001f) {
        // diff climbs after the excess at 10 a second and falls only once 2 s have passed without
        // a climb, so short dips in speed do not move the camera. An excess of 24 takes 2 s to
        // reach the cap of 20.
        if (excess > diff) {
            diff += kPullRate * dt;
            _lastUpTime4Incr = time.time;
        } else if (time.time - _lastUpTime4Incr >= kEaseBackDelay) {
            diff -= kPullRate * dt;
        }
        diff = std::clamp(diff, 0.0f, kMaxDiff);
    }
    // A diff of 10 is half the range: -5 - 0.5 * 25 = -17.5.
    const float target = kNearDistance - std::clamp(diff / kMaxDiff, 0.0f, 1.0f) * kPullBackRange;
    const float z = transform().localPosition().z;
    // Covers a share of the remaining way, 20% at a 0.02 s frame. The clamp keeps a long frame
    // from overshooting.
    transform().SetLocalPosition({0, 0, z + (target - z) * std::clamp(10 * dt, 0.0f, 1.0f)});
}

void CameraViewController::UpdateTopDown() {
    const float step = float(Time::Get().deltaTime) / kTiltTime;
    // A full tilt takes 5 s, and a change of mind turns back from the present progress without a
    // jump.
    progress = std::clamp(progress + (direct_top ? step : -step), 0.0f, 1.0f);
    GameObject* view = viewObj.Get();
    if (!view) return;
    // The sine eases both ends: progress 0.25 gives about 0.15, and 0.5 gives 0.5.
    const float k = (std::sin((progress - 0.5f) * std::numbers::pi_v<float>) + 1) / 2;
    view->transform().SetLocalPosition(glm::mix(startStatePos, riddleStatePos, std::clamp(k, 0.0f, 1.0f)));
    view->transform().SetLocalRotation(glm::slerp(startRotate, riddleRotate, k));
}

}  // namespace qv
