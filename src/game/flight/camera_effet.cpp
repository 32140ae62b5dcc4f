#include "game/flight/camera_effet.hpp"

#include "engine/core/engine.hpp"
#include "engine/tween/tween.hpp"

namespace qv {

void CameraEffet::AsynShake(float seconds) {
    GameObject* target = shake ? shake.Get() : &gameObject();
    shakeTime = seconds;
    // A shake starts from where it finds the camera: finish the last one first, or the camera
    // would settle at a jolted position.
    running_.Kill(true);
    running_ = Tween::ShakePosition(target->transform(), seconds, glm::vec3(3), 10, 90, true);
}

}  // namespace qv
