#pragma once
#include "game/frame/root_sprite_controller.hpp"

namespace qv {

// A loose crystal: the bird or a companion touching it, or a companion's big collecting wave,
// takes it back to the pool.
class CrystalController : public RootSpriteController {
public:
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace qv
