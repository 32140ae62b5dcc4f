/*
 * Flies the story's bird by physics: input adds force to its body, the body's velocity turns the
 * bird, and flow zones pass their wind to a plain receiver on the same object.
 */
#include "game/modes/story/story_flight.hpp"

#include <typeinfo>

#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/flight/body_steering.hpp"
#include "game/frame/vector_util.hpp"
#include "game/frame/tag_constant.hpp"

namespace qv {

void MoveController4Story::OnEnable() {
    if (auto* body = gameObject().GetComponent<Rigidbody>()) body->velocity = {0, 1, 0};
}

void MoveController4Story::Update() {
    // The bird looks where it drifts.
    const Rigidbody* body = gameObject().GetComponent<Rigidbody>();
    const glm::vec2 v = body ? BodySteering::Planar(body->velocity) : glm::vec2(0);
    // At a speed of 1 or less the bird keeps its last heading, so a nearly still body does not
    // turn with every small drift.
    if (glm::length(v) > 1) VectorUtil::SetUpAxis(transform(), v);
}

void MoveController4Story::MoveConti(glm::vec2 dir) {
    const float length = glm::length(dir);
    // Guards the division below. Only the direction counts: input (3, 4) has length 5 and gives
    // the force (30, 40, 0).
    if (length <= 0) return;
    if (auto* body = gameObject().GetComponent<Rigidbody>()) body->AddForce(glm::vec3(dir / length * kPush, 0));
}

void OutForceReceiver4Story::OnTriggerStay(Collider& other) {
    if (Pause || !other.gameObject().CompareTag(TagConstant::FlowZone)) return;
    for (OutForceReceiver* receiver : gameObject().GetComponents<OutForceReceiver>()) {
        // The exact type test leaves out derived receivers, this one included, so the wind reaches
        // only the plain one.
        if (typeid(*receiver) == typeid(OutForceReceiver)) receiver->TakeWindFrom(WindObjectOf(other));
    }
}

}  // namespace qv
