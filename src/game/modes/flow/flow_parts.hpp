#pragma once
#include <glm/vec3.hpp>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace qv {

class GameObject;

// A marker the flows steer by; it has no state. An exact target zone is a "FlowPosExactTargetZone"
// trigger whose object carries one too.
class FlowPos : public Component {
public:
    // The far-away marker, far north of everything, made on first use.
    static GameObject* FarAway();
};

// A flow's boost zone, the "FlowZone" trigger on a child of the flow's body.
class FlowBoostZone : public Component {
public:
    // The velocity of the body of the zone's parent.
    glm::vec3 GetVelocity() const;
};

// A side trail of a flow, set a few units beside it.
class SubFlowTail : public Component {
public:
    void OnEnable() override;
};

}  // namespace qv
