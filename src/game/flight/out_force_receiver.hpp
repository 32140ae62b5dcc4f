#pragma once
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

    void FollowFlow(GameObject* sprite) { targetSprite = sprite; }
    // The force takes the velocity when it is the stronger one.
    void AddOutForce(const glm::vec3& velocity);
    void Clear();

    void Update() override;
    void OnTriggerStay(Collider& other) override;

protected:
    // The wind object behind a flow-zone collider: the collider's parent object.
    static GameObject* WindObjectOf(Collider& zone);
    static glm::vec3 VelocityOf(const GameObject* sprite);
    void TakeWindFrom(GameObject* sprite);
};

}  // namespace qv
