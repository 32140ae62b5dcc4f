#pragma once
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace qv {

class ParticleSystem;

// Widens a particle system's emitting sphere from radius 1 by size over time seconds, so the
// particles spread with the cloud that carries them.
class PartiSpreadControllser : public Component {
public:
    float time = 2;
    float size = 30;
    Ref<ParticleSystem> particleSystem;

    void OnEnable() override;
    void Update() override;
};

}  // namespace qv
