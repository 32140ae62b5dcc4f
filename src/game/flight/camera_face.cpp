/*
 * Turns its object toward the main camera each frame, if there is one.
 */
#include "game/flight/camera_face.hpp"

#include "engine/core/engine.hpp"
#include "engine/render/camera.hpp"

namespace qv {

void CameraFace::Update() {
    if (const Camera* camera = Camera::main()) transform().LookAt(camera->transform().position());
}

}  // namespace qv
