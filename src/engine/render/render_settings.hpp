#pragma once
#include <glm/glm.hpp>

namespace qv {

enum class FogMode { Linear, Exponential, ExponentialSquared };

// Scene-wide looks: the fog that blends far objects into the sky, and the ambient light.
struct RenderSettings {
    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    glm::vec4 fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogDensity = 0.01f;
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    glm::vec4 ambientLight{0.2f, 0.2f, 0.2f, 1};
};

}  // namespace qv
