/*
 * Converts between world space and screen pixels. The matrices are built anew from the transform
 * and fields on each call, so a moved camera needs no update step. ScreenPointToRay inverts the
 * same product that WorldToScreenPoint applies, and ScreenToWorldPoint walks along that ray.
 */
#include "engine/render/camera.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.hpp"
#include "engine/render/render_scene.hpp"

namespace qv {

float Camera::aspect() const {
    if (aspect_ > 0) return aspect_;
    return pixelHeight_ > 0 ? float(pixelWidth_) / float(pixelHeight_) : 1.0f;
}

// Sizes are kept at 1 or more because the screen conversions divide by them.
void Camera::SetPixelSize(int width, int height) {
    pixelWidth_ = width > 0 ? width : 1;
    pixelHeight_ = height > 0 ? height : 1;
}

glm::mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    // GL looks down -z; the camera looks down its +z, hence the flip.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix() const {
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Ray Camera::ScreenPointToRay(const glm::vec3& screenPoint) const {
    const glm::mat4 inv = glm::inverse(projectionMatrix() * worldToCameraMatrix());
    const float x = 2.0f * screenPoint.x / float(pixelWidth_) - 1.0f;
    // Screen y runs down and clip y up, hence the flip: on a 1280 by 720 screen, (640, 180)
    // becomes (0, 0.5).
    const float y = 1.0f - 2.0f * screenPoint.y / float(pixelHeight_);
    glm::vec4 nearPoint = inv * glm::vec4(x, y, -1, 1);
    glm::vec4 farPoint = inv * glm::vec4(x, y, 1, 1);
    // Unprojected points carry a w other than 1 and are positions only after this division.
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return Ray{glm::vec3(nearPoint), glm::normalize(glm::vec3(farPoint - nearPoint))};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& worldPoint) const {
    const glm::vec4 clip = projectionMatrix() * worldToCameraMatrix() * glm::vec4(worldPoint, 1);
    const float distance = glm::dot(worldPoint - transform().position(), transform().forward());
    // A point in the plane of the eye has no place on the screen. Behind the camera w is negative
    // and x and y come out mirrored, so callers need to check the sign of z.
    if (clip.w == 0) return {0, 0, distance};
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    return {(ndc.x + 1) * 0.5f * float(pixelWidth_), (1 - ndc.y) * 0.5f * float(pixelHeight_), distance};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screenPoint) const {
    const Ray ray = ScreenPointToRay(screenPoint);
    // The ray's direction is not the forward axis off the centre: scale to reach the depth z.
    const glm::vec3 forward = transform().forward();
    // If the ray makes a cosine of 0.8 with the forward axis, depth 4 lies 5 units along it.
    const float along = glm::dot(ray.direction, forward);
    const glm::vec3 eye = transform().position();
    return eye + ray.direction * (screenPoint.z / (along != 0 ? along : 1.0f));
}

Camera* Camera::main() {
    Engine* engine = Engine::CurrentOrNull();
    RenderScene* scene = engine ? RenderScene::Of(*engine) : nullptr;
    return scene ? scene->mainCamera() : nullptr;
}

}  // namespace qv
