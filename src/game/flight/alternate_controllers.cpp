/*
 * Flies a bird from wanted directions. SpriteActManager2 passes a gesture to MoveController2,
 * which turns the screen direction into a world one and hands it to MoveStateContext2. The context
 * keeps state, heading and speed, and UpdateByOther applies them to the rigidbody once a frame.
 * The context is made when the controller is enabled, so calls before that do nothing. Delayed
 * steps run on scaled time through the scheduler and hold weak references, so they lapse when
 * their target is gone.
 */
#include "game/flight/alternate_controllers.hpp"

#include "engine/core/engine.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/flight/animation_controller.hpp"
#include "game/flight/body_steering.hpp"
#include "game/frame/vector_util.hpp"
#include "game/flight/flight_constants.hpp"
#include "game/flight/object_search.hpp"
#include "game/flight/swipe_dash_strat.hpp"
#include "game/frame/constant.hpp"
#include "game/frame/game_util.hpp"

namespace qv {

namespace {
glm::vec2 FeedFromScreen(glm::vec2 dir) {
    const glm::vec3 world = GameUtil::CameraAngleFeed(dir);
    return {world.x, world.y};
}
}  // namespace

MoveStateContext2::MoveStateContext2(GameObject& bird, Rigidbody* body, GameObject* flyBody,
                                     AnimationController* animator)
    : bird_(bird), body_(body), flyBody_(flyBody), animator_(animator) {}

// Trapped is read on each call, so a change in mid-flight works from the next frame: a boost drops
// to half at once, while cruising eases down to its new target.
float MoveStateContext2::NormalSpeed() const { return Trapped ? Constant::NormalSpeed / 2 : Constant::NormalSpeed; }
float MoveStateContext2::BoostSpeed() const { return Trapped ? flight::kBoostSpeed / 2 : flight::kBoostSpeed; }

void MoveStateContext2::UpdateByOther() {
    const float dt = float(Time::Get().deltaTime);
    Rigidbody* body = body_.Get();
    float speed = moveSpeed;
    switch (currState) {
        // ForceDash has already set the body's velocity for the whole dash. Leaving here keeps the
        // steering below from overwriting it, so only the model spins.
        case MoveState::ForceDash:
            if (GameObject* fly = flyBody_.Get()) fly->transform().Rotate({0, Constant::DashRotateSpeedY * dt, 0});
            return;
        case MoveState::Normal:
            // A boost flies at full speed and leaves moveSpeed alone. When the time runs out,
            // easing goes on from moveSpeed, which Boost normally raised to the same value, so 96
            // glides down to 24 without a jump.
            if (boostLeftTime > 0) {
                boostLeftTime -= dt;
                speed = BoostSpeed();
            } else {
                // From near rest the bird takes its cruising speed at once, since easing in
                // proportion to a tiny speed would be slow.
                if (moveSpeed < 0.1f) moveSpeed = NormalSpeed();
                moveSpeed = BodySteering::AdjustSpeed(moveSpeed, NormalSpeed(), flight::kNormalAccelRate, dt);
                speed = moveSpeed;
            }
            break;
        case MoveState::Stop:
            // The speed decays by a share of itself each frame. The bird still steers toward its
            // last heading while it slows.
            moveSpeed = BodySteering::AdjustSpeed(moveSpeed, 0, flight::kStopDecelRate, dt);
            speed = moveSpeed;
            break;
    }
    // The timers and speed above advance even when the body is gone; just the steering needs it.
    if (!body) return;
    const float turn = BodySteering::SteerToward(*body, moveDirection, speed, dt);
    if (AnimationController* anim = animator_.Get()) anim->Turn(turn);
}

void MoveStateContext2::Move(glm::vec2 dir) {
    // A zero direction gives no heading to steer by, so the last one is kept. A running dash
    // cannot be steered or cut short from here.
    if (currState == MoveState::ForceDash || glm::length(dir) <= 0) return;
    moveDirection = dir;
    currState = MoveState::Normal;
}

// Returns false while a dash is running and leaves that dash as it is.
bool MoveStateContext2::ForceDash(glm::vec2 dir) {
    if (currState == MoveState::ForceDash) return false;
    moveDirection = dir;
    currState = MoveState::ForceDash;
    if (Rigidbody* body = body_.Get()) {
        // The bird must face dir at once, because nothing steers it during the dash. Clearing the
        // angular velocity stops a turn begun before the dash from carrying on.
        VectorUtil::SetUpAxis(bird_.transform(), dir);
        body->angularVelocity = glm::vec3(0);
        // The length of dir scales the dash speed, and Trapped does not lower it.
        const glm::vec2 v = dir * (Constant::NormalSpeed * flight::kDashSpeedFactor);
        body->velocity = {v.x, v.y, 0};
    }
    if (AnimationController* anim = animator_.Get()) anim->Dash();
    // A re-enabled controller makes a new context: the old one's pending end of dash lapses.
    bird_.engine().scheduler().After(
        Constant::DashTime, [weak = weak_from_this()] {
            if (auto self = weak.lock()) self->ChangeToNormal();
        },
        TimeKind::Scaled, ObjectRef(&bird_));
    return true;
}

// Ends a dash with a boost: Boost lifts moveSpeed from cruising to boost speed and fills the boost
// time, after which UpdateByOther eases the bird back down.
void MoveStateContext2::ChangeToNormal() {
    ResetFlyBody();
    if (AnimationController* anim = animator_.Get()) anim->Run();
    currState = MoveState::Normal;
    moveSpeed = NormalSpeed();
    Boost();
}

void MoveStateContext2::Boost() {
    // A stopping bird keeps slowing down: its moveSpeed is left alone, and the boost time waits
    // until Move sets the state back to Normal.
    if (currState != MoveState::Stop) moveSpeed = BoostSpeed();
    boostLeftTime = Constant::BoostTime;
}

void MoveStateContext2::StopMove() {
    ResetFlyBody();
    if (Rigidbody* body = body_.Get()) body->angularVelocity = glm::vec3(0);
    currState = MoveState::Stop;
    // Drops the rest of a boost, so that the next Move does not resume it.
    boostLeftTime = 0;
    if (AnimationController* anim = animator_.Get()) anim->Stop();
}

void MoveStateContext2::ResetFlyBody() {
    // The identity rotation (w first) undoes the spin the dash gave the model.
    if (GameObject* fly = flyBody_.Get()) fly->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
}

void MoveController2::OnEnable() {
    GameObject& bird = gameObject();
    if (!_outForceReceiver) _outForceReceiver = bird.GetComponent<OutForceReceiver2>();
    // The new context starts in Stop with speed 0, so the bird rests until the first Move or dash.
    moveStateContext = std::make_shared<MoveStateContext2>(bird, bird.GetComponent<Rigidbody>(),
                                                           FindInChildren(bird, "FlyBody"),
                                                           bird.GetComponentInChildren<AnimationController>(true));
}

void MoveController2::Update() {
    if (moveStateContext) moveStateContext->UpdateByOther();
}

void MoveController2::Move(glm::vec2 dir) {
    if (moveStateContext) moveStateContext->Move(FeedFromScreen(dir));
}

bool MoveController2::ForceDash(glm::vec2 dir) {
    const bool started = moveStateContext && moveStateContext->ForceDash(FeedFromScreen(dir));
    // The gathered force is dropped on each dash request, even one that is refused.
    if (OutForceReceiver2* receiver = _outForceReceiver.Get()) receiver->Clear();
    return started;
}

void MoveController2::Boost() {
    if (moveStateContext) moveStateContext->Boost();
}

void MoveController2::StopMove() {
    if (moveStateContext) moveStateContext->StopMove();
}

void SpriteActManager2::Awake() {
    m_MoveController = gameObject().GetComponentInChildren<MoveController2>(true);
    m_AnimationController = gameObject().GetComponentInChildren<AnimationController>(true);
}

void SpriteActManager2::Move(glm::vec2 dir) {
    if (MoveController2* c = m_MoveController.Get()) c->Move(dir);
    if (AnimationController* a = m_AnimationController.Get()) a->Run();
}

bool SpriteActManager2::Dash(glm::vec2 dir) {
    MoveController2* c = m_MoveController.Get();
    return c && c->ForceDash(dir);
}

void SpriteActManager2::StopMove() {
    if (AnimationController* a = m_AnimationController.Get()) a->Stop();
    // The animation stops at once and the body 0.2 s later. Both references are looked up again
    // when the timer fires, as either component may be gone by then.
    gameObject().engine().scheduler().After(
        0.2, [self = Ref<SpriteActManager2>(this)] {
            SpriteActManager2* m = self.Get();
            if (MoveController2* c = m ? m->m_MoveController.Get() : nullptr) c->StopMove();
        },
        TimeKind::Scaled, ObjectRef(&gameObject()));
}

void SpriteActManager2::TryPrepareAct() {
    if (AnimationController* a = m_AnimationController.Get()) a->TryPrepare();
}

void PlayerController2::Awake() {
    PlayerController2* registered = Instance.Get();
    // The newest controller wins: the object of an earlier one is destroyed before Instance is
    // taken over.
    if (registered && registered != this) gameObject().engine().DestroyImmediate(&registered->gameObject());
    Instance = this;
}

void PlayerController2::OnEnable() {
    m_SpriteActManager = gameObject().GetComponentInChildren<SpriteActManager2>(true);
    // Ends the window of an earlier enable first, so that just one is running.
    delay.Stop();
    delay = SwipeDashStrat::DisableInteraction(Constant::DisInteract, gameObject());
}

void PlayerController2::OnDestroy() {
    delay.Stop();
    // Instance is cleared only by the controller it names, so a replaced one cannot unregister its
    // successor.
    if (Instance.Get() == this) Instance.Reset();
}

}  // namespace qv
