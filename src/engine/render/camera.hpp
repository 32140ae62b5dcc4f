#pragma once
#include <glm/glm.hpp>

#include "engine/physics/ray.hpp"
#include "engine/render/render_component.hpp"

namespace qv {

// Skybox paints a sky graded from the background colour (deeper overhead) to the fog colour at
// the horizon; SolidColor the background colour alone.
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A perspective view along the object's forward axis (+z of its transform), its up along +y.
// Screen points are in pixels with the origin at the top left and y down, as the input's pointer
// positions and the interface's quads are.
class Camera : public RenderComponent {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    float depth = 0;  // the camera with the greatest depth is the one drawn when several are enabled

    // Width over height: the screen's unless set.
    float aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_ = 0; }

    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    void SetPixelSize(int width, int height);

    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 projectionMatrix() const;

    // The ray from the near plane through a screen point (z is ignored).
    Ray ScreenPointToRay(const glm::vec3& screenPoint) const;
    // Pixels from the top left, and in z the distance in front of the camera (negative behind).
    glm::vec3 WorldToScreenPoint(const glm::vec3& worldPoint) const;
    // A screen point at z units in front of the camera, back to the world.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screenPoint) const;

    // The running engine's main camera: the enabled one tagged "MainCamera", else any enabled
    // camera; null when there is none.
    static Camera* main();

private:
    float aspect_ = 0;
    int pixelWidth_ = 1280;
    int pixelHeight_ = 720;
};

}  // namespace qv
