#pragma once
#include <glm/vec2.hpp>

#include "engine/core/component.hpp"

namespace qv {

// Keeps a sky element round the bird. With no span the element follows the bird in the x-y plane
// (rain, snow). With a span its pieces stay put in the world, and a piece left more than half a
// span behind the bird is moved a whole span on, so a layer of that period never runs out. A
// drift moves the whole layer slowly (moving clouds). The span is in world units, whatever the
// layer's scale.
class SkyFollow : public Component {
public:
    float span = 0;
    glm::vec2 drift{0.0f};  // units per second

    void LateUpdate() override;
};

}  // namespace qv
