#pragma once
#include "engine/core/handle.hpp"
#include "engine/tween/tween_handle.hpp"
#include "game/frame/singletons.hpp"

namespace qv {

// The camera shake that marks hits and shocks.
class CameraEffet : public SceneSingleton<CameraEffet> {
public:
    ObjectRef shake;   // the object whose local position shakes; the camera's own when unset
    ObjectRef parent;
    float shakeTime = 0;

    // Shakes for seconds: strength 3 on each axis, 10 vibrations a second, 90° of randomness,
    // fading out.
    void AsynShake(float seconds);

private:
    TweenHandle running_;
};

}  // namespace qv
