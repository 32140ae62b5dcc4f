#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "game/flight/move_state.hpp"
#include "game/flight/out_force_receiver.hpp"

namespace qv {

class Rigidbody;
class AnimationController;

// A second, simpler controller set: a fixed cruising speed that neither wind nor highways change,
// steering always toward the wanted heading, and input turned by the camera holder's angle first.

// The wind receiver of the set; the set's speed and steering ignore the force it gathers.
class OutForceReceiver2 : public OutForceReceiver {};

// The set's state machine, a plain object owned by its controller.
class MoveStateContext2 : public std::enable_shared_from_this<MoveStateContext2> {
public:
    MoveStateContext2(GameObject& bird, Rigidbody* body, GameObject* flyBody, AnimationController* animator);

    MoveState currState = MoveState::Stop;
    float boostLeftTime = 0;
    float moveSpeed = 0;
    glm::vec2 moveDirection{0, 0};
    bool Trapped = false;

    void UpdateByOther();
    void Move(glm::vec2 dir);
    bool ForceDash(glm::vec2 dir);
    void Boost();
    void StopMove();
    float NormalSpeed() const;  // 24, or 12 when trapped
    float BoostSpeed() const;   // 96, or 48 when trapped

private:
    void ChangeToNormal();
    void ResetFlyBody();

    GameObject& bird_;
    Ref<Rigidbody> body_;
    ObjectRef flyBody_;
    Ref<AnimationController> animator_;
};

class MoveController2 : public Component {
public:
    std::shared_ptr<MoveStateContext2> moveStateContext;  // made anew each time it is enabled
    Ref<OutForceReceiver2> _outForceReceiver;

    void OnEnable() override;
    void Update() override;

    // Directions are screen directions: the camera holder's angle turns them into world ones.
    void Move(glm::vec2 dir);
    bool ForceDash(glm::vec2 dir);
    void Boost();
    void StopMove();
};

class SpriteActManager2 : public Component {
public:
    Ref<MoveController2> m_MoveController;
    Ref<AnimationController> m_AnimationController;

    void Awake() override;
    void Move(glm::vec2 dir);
    bool Dash(glm::vec2 dir);
    void StopMove();
    void TryPrepareAct();
};

// Ignores gestures for a moment after it is enabled, as the main set's bird does.
class PlayerController2 : public Component {
public:
    static inline Ref<PlayerController2> Instance;
    Ref<SpriteActManager2> m_SpriteActManager;
    RoutineHandle delay;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace qv
