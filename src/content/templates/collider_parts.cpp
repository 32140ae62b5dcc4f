/*
 * Adds a sphere trigger to a game object, optionally with a kinematic body.
 */
#include "content/templates/collider_parts.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"

namespace qv {

SphereCollider* TriggerSphere(GameObject& o, float radius) {
    auto* sphere = o.AddComponent<SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = radius;
    return sphere;
}

SphereCollider* KinematicTrigger(GameObject& o, float radius) {
    // Only a newly added body is made kinematic; one already there keeps its own setting.
    if (!o.GetComponent<Rigidbody>()) o.AddComponent<Rigidbody>()->isKinematic = true;
    return TriggerSphere(o, radius);
}

}  // namespace qv
