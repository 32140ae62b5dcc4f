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

// Ties a flow's trails and speed to its life: on enable the trails are cleared and the life starts
// counting; every frame the mover's speed ratio follows the life left. `gen` is the flow's maker.
class FlowTailTrail : public Component {
public:
    int randRange = 10;
    ObjectRef gen;

    void OnEnable() override;
    void Update() override;
    void ResetTrails();
};

// A side trail of a flow, set a few units beside it.
class SubFlowTail : public Component {
public:
    void OnEnable() override;
};

}  // namespace qv
