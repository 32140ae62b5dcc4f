#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace qv {

class Rigidbody;

// The flight camera's holder: follows the bird at a fixed offset and turns about z, toward the
// bird's heading or toward north as the view type asks, through its body's angular velocity.
class CameraController : public Component {
public:
    glm::vec3 diff{0};
    Ref<Rigidbody> m_Rigidbody;
    double startRotateCameraTime = 0;  // real time; -1 while turning is suspended
    float MinDegreeSpeed = 0;
    float MaxDegreeSpeed = 50;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

    bool CanRotateNow() const;
    // The five candidate turning speeds for an angle of a degrees; the slowest one is used.
    static float TurnSpeed(float a, float minSpeed, float maxSpeed, double turningFor);

private:
    void RotateView();
};

}  // namespace qv
