#pragma once
#include "engine/core/component.hpp"

namespace qv {

// An obstacle that knocks the bird back when the bird runs into it.
class ForceColiController : public Component {
public:
    static constexpr float kForce = 1000;

    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace qv
