#pragma once
#include "game/frame/recycle_root.hpp"

namespace qv {

// A short-lived shield round the bird; it goes back to the pool after its lifetime.
class ShieldController : public RecursiveRecycleGoRoot {
public:
    static constexpr float shieldScale = 5;

    float lifeTime = 1;
    float existTime = 0;

    void OnEnable() override;
    void FixedUpdate() override;
    void CleanSelf() override { existTime = 0; }
};

}  // namespace qv
