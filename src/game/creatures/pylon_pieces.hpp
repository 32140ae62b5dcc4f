#pragma once
#include <glm/vec3.hpp>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace qv {

class ParticleSystem;

// A tilted, half-sunk pylon: dim, turned a little off true and dropped a random depth, at every
// use (after the pylon's own light has drawn its level).
class BrokenPylonController : public Component {
public:
    ObjectRef _transform;  // the part to tilt

    void OnEnable() override;
};

// The shards of a shattered pylon, fading out over 2.5 s while the count-down beside it runs out.
class PylonApartController : public Component {
public:
    static constexpr double fadeTime = 2.5;

    ParticleSystem* shards = nullptr;

    void OnEnable() override;
    void Update() override;

private:
    double startTime_ = 0;
};

// Gives a pylon its stone: the mesh of the pooled cube shape, scaled.
class PylonShapeController : public Component {
public:
    glm::vec3 scale{2, 2, 4};

    void OnEnable() override;
};

// A lit ball of a constellation, placed on its orbit by depth and index.
class PylonBallController : public Component {
public:
    ObjectRef body;
    int depth = 0;
    int idx = 0;
    float orbitShift = 0;

    void SetInfo(int depth, int idx, float orbitShift);
};

}  // namespace qv
