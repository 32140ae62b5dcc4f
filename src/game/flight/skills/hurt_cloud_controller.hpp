#pragma once
#include <memory>

#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "game/frame/root_sprite_controller.hpp"

namespace qv {

class Material;
class ParticleSystem;

// The bird's hurting cloud: it swells to its size over duration_time seconds while its symbol
// fades, then bursts into a pop of that size and goes back to the pool 0.1 s later. It is larger
// in rain or snow.
class HurtCloudController : public RootSpriteController {
public:
    static constexpr int dryCloudSize = 30;
    static constexpr int wetCloudSize = 40;
    static constexpr int maxParticles = 30;

    int duration_time = 2;
    int size = dryCloudSize;
    std::shared_ptr<Material> symbol;  // the symbol's own material; its "_Alpha" fades to 0.1
    Ref<ParticleSystem> _particleSystem;
    double startTime = 0;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void CleanSelf() override { burst_.Stop(); }

private:
    void Burst();

    float symbolAlpha_ = 1;
    RoutineHandle burst_;
};

}  // namespace qv
