/*
 * Sends trigger and solid contacts through one tag test; a match starts the camera shake, provided
 * a camera effect exists.
 */
#include "game/flight/shock_receiver.hpp"

#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "game/flight/camera_effet.hpp"
#include "game/frame/tag_constant.hpp"

namespace qv {

void ShockReceiver::OnTriggerEnter(Collider& other) { Touched(other.gameObject()); }

void ShockReceiver::OnCollisionEnter(const Collision& collision) {
    // A collision's object is a pointer and may be null, unlike the reference a trigger gives.
    if (collision.gameObject) Touched(*collision.gameObject);
}

void ShockReceiver::Touched(const GameObject& other) {
    if (!other.CompareTag(TagConstant::Shock)) return;
    if (CameraEffet* effect = CameraEffet::Instance()) effect->AsynShake(kShakeTime);
}

}  // namespace qv
