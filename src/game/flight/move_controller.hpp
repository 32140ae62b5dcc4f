#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace qv {

class Rigidbody;
class MoveStateContext;
class AnimationController;
class OutForceReceiver;

// The bird's movement controller: runs the state machine every frame and forwards the actions
// to it. The story mode's controller derives from it.
class MoveController : public Component {
public:
    Ref<MoveStateContext> moveStateContext;
    Ref<Rigidbody> rigidBody;
    ObjectRef flyBody;
    Ref<AnimationController> m_AnimationController;
    Ref<OutForceReceiver> _outForceReceiver;

    void Awake() override;
    void Update() override;

    virtual void Move(glm::vec2 dir);
    // Clears the wind whether or not the dash started; returns whether it did.
    virtual bool ForceDash(glm::vec2 dir);
    virtual void Boost();
    virtual void StopMove();
    // Steering held on a drag; only the story controller uses it.
    virtual void MoveConti(glm::vec2 /*dir*/) {}
};

}  // namespace qv
