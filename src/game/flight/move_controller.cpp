/*
 * Wires the bird's components together and passes movement requests on to MoveStateContext, which
 * holds the state and does the work. Awake looks the parts up and hands them to the context's
 * Init, and Update then drives the context's per-frame step. Without a context, movement requests
 * are dropped.
 */
#include "game/flight/move_controller.hpp"

#include "engine/core/engine.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/flight/animation_controller.hpp"
#include "game/flight/move_state_context.hpp"
#include "game/flight/object_search.hpp"
#include "game/flight/out_force_receiver.hpp"

namespace qv {

void MoveController::Awake() {
    GameObject& bird = gameObject();
    // A reference that is already set wins over the lookup, here and for the wind receiver.
    if (!moveStateContext) moveStateContext = bird.GetComponent<MoveStateContext>();
    if (!_outForceReceiver) _outForceReceiver = bird.GetComponent<OutForceReceiver>();
    rigidBody = bird.GetComponent<Rigidbody>();
    m_AnimationController = bird.GetComponentInChildren<AnimationController>(true);
    if (Rigidbody* body = rigidBody.Get()) body->velocity = glm::vec3{0, 1, 0};
    flyBody = FindInChildren(bird, "FlyBody");
    if (MoveStateContext* context = moveStateContext.Get()) {
        // The context shares this receiver unless it has one of its own, so that the wind cleared
        // here is the wind it reads.
        if (!context->_outForceReceiver) context->_outForceReceiver = _outForceReceiver;
        context->Init(rigidBody.Get(), flyBody.Get(), m_AnimationController.Get());
    }
}

void MoveController::Update() {
    if (MoveStateContext* context = moveStateContext.Get()) context->UpdateByOther();
}

void MoveController::Move(glm::vec2 dir) {
    if (MoveStateContext* context = moveStateContext.Get()) context->Move(dir);
}

bool MoveController::ForceDash(glm::vec2 dir) {
    MoveStateContext* context = moveStateContext.Get();
    const bool started = context && context->ForceDash(dir);
    if (OutForceReceiver* receiver = _outForceReceiver.Get()) receiver->Clear();
    return started;
}

void MoveController::Boost() {
    if (MoveStateContext* context = moveStateContext.Get()) context->Boost();
}

void MoveController::StopMove() {
    if (MoveStateContext* context = moveStateContext.Get()) context->StopMove();
}

}  // namespace qv
