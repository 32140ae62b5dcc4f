#pragma once
#include <glm/glm.hpp>

#include "engine/render/render_component.hpp"

namespace qv {

// The sun: a directional light shining along the object's forward axis.
class Light : public RenderComponent {
public:
    glm::vec4 color{1, 0.96f, 0.9f, 1};
    float intensity = 1;

    glm::vec3 direction() const { return transform().forward(); }
};

}  // namespace qv
