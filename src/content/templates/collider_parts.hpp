#pragma once

namespace qv {

class GameObject;
class SphereCollider;

// A trigger sphere on o.
SphereCollider* TriggerSphere(GameObject& o, float radius);
// A trigger sphere on a kinematic body of o's own (o's body when it has one already): it also meets
// bodiless objects, and what it meets is told to o alone, not to a body above it.
SphereCollider* KinematicTrigger(GameObject& o, float radius);

}  // namespace qv
