/*
 * Collects wind for the bird and lets it fade. OnTriggerStay stamps the frame, pushes the body and
 * takes the wind of the zone's parent object, while Update weakens outForce as long as an object
 * is followed and moves the target point ahead of that object. targetSprite decides whose velocity
 * feeds the force.
 */
#include "game/flight/out_force_receiver.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/flight/flight_constants.hpp"
#include "game/frame/tag_constant.hpp"

namespace qv {

void OutForceReceiver::AddOutForce(const glm::vec3& velocity) {
    if (glm::length(velocity) > glm::length(outForce)) outForce = velocity;
}

void OutForceReceiver::Clear() {
    targetSprite.Reset();
    outForce = glm::vec3(0);
}

GameObject* OutForceReceiver::WindObjectOf(Collider& zone) {
    Transform* parent = zone.transform().parent();
    return parent ? &parent->gameObject() : nullptr;
}

glm::vec3 OutForceReceiver::VelocityOf(const GameObject* sprite) {
    const Rigidbody* body = sprite ? sprite->GetComponent<Rigidbody>() : nullptr;
    return body ? body->velocity : glm::vec3(0);
}

void OutForceReceiver::TakeWindFrom(GameObject* sprite) {
    if (!sprite) return;
    GameObject* followed = targetSprite.Get();
    // Equal speeds keep the current object, so two overlapping zones of the same strength do not
    // swap back and forth.
    if (!followed || !followed->activeInHierarchy() ||
        glm::length(VelocityOf(sprite)) > glm::length(VelocityOf(followed))) {
        FollowFlow(sprite);
    }
    // The force comes from the object now followed, which need not be the sprite passed in.
    AddOutForce(VelocityOf(targetSprite.Get()));
}

void OutForceReceiver::PushBy(const GameObject* sprite) {
    if (Rigidbody* body = gameObject().GetComponent<Rigidbody>()) body->AddForce(kZonePush * VelocityOf(sprite));
}

bool OutForceReceiver::InFlowZone() const {
    // A contact in frame 41 still counts in 42 but not in 43. Adding on the left avoids an
    // unsigned wrap at frame 0, and the flag keeps the initial 0 from passing as a contact.
    return everInZone_ && lastZoneFrame_ + 1 >= Time::Get().frameCount;
}

void OutForceReceiver::OnTriggerStay(Collider& other) {
    if (Pause || !other.gameObject().CompareTag(TagConstant::FlowZone)) return;
    lastZoneFrame_ = Time::Get().frameCount;
    everInZone_ = true;
    GameObject* wind = WindObjectOf(other);
    PushBy(wind);
    TakeWindFrom(wind);
}

void OutForceReceiver::Update() {
    if (Pause) return;
    GameObject* sprite = targetSprite.Get();
    if (sprite && !sprite->activeInHierarchy()) {
        targetSprite.Reset();
        sprite = nullptr;
    }
    if (!sprite) return;
    // Without the clamp a long frame could make 1 - fade negative and reverse the wind.
    const float fade = std::clamp(float(Time::Get().deltaTime) * flight::kWindFadeRate, 0.0f, 1.0f);
    outForce *= 1 - fade;
    const float length = glm::length(outForce);
    const glm::vec3 unit = length > 0 ? outForce / length : glm::vec3(0);
    if (GameObject* point = target.Get()) {
        point->transform().SetPosition(sprite->transform().position() + unit * flight::kWindLeadDistance);
    }
}

}  // namespace qv
