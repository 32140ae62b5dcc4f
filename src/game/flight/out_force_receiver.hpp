#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace qv {

// The bird's wind receiver: inside a flow zone it takes over the wind object's velocity as an
// outer force, which then fades while the bird steers toward a point ahead of that wind.
class OutForceReceiver : public Component {
public:
    glm::vec3 outForce{0};
    ObjectRef targetSprite;  // the wind object being followed
    ObjectRef target;        // the point placed ahead of the wind object
    bool Pause = false;      // set while the bird wears another form: wind is ignored
    // A flow zone pushes the bird's body by this share of the wind's velocity every physics step.
    static constexpr float kZonePush = 0.3f;

    void FollowFlow(GameObject* sprite) { targetSprite = sprite; }
    // The force takes the velocity when it is the stronger one.
    void AddOutForce(const glm::vec3& velocity);
    void Clear();
    // Whether the bird was inside a flow zone in this frame or the last one.
    bool InFlowZone() const;

    void Update() override;
    void OnTriggerStay(Collider& other) override;
    // Follows sprite unless the one followed is alive and faster, then takes its wind.
    void TakeWindFrom(GameObject* sprite);

protected:
    // The wind object behind a flow-zone collider: the collider's parent object.
    static GameObject* WindObjectOf(Collider& zone);
    static glm::vec3 VelocityOf(const GameObject* sprite);
    // Each physics step inside a zone pushes the body with a share of that zone's wind.
    void PushBy(const GameObject* sprite);

private:
    uint64_t lastZoneFrame_ = 0;
    bool everInZone_ = false;
};

}  // namespace qv
