#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.hpp"

namespace qv {

// Keeps its object at a fixed offset from the bird (the companions' anchors).
class PlayerTracker : public Component {
public:
    glm::vec3 diff{0};
    bool WithDiff = true;
    bool WithForceDiff = false;
    glm::vec3 forceDiff{0};
    bool no_diff = false;

    void Awake() override;
    void Update() override;
};

}  // namespace qv
