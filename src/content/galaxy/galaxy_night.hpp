#pragma once
#include "engine/core/component.hpp"

namespace qv {

// Galaxy mode's night sky until the day cycle gives Galaxy its own: a deep blue-black sky, the
// fog pushed back past the galaxy and a camera that sees as far, so the stars 5000 to 8000
// behind the flight plane show. It acts once the scene's daylight stand-in has been set.
class GalaxyNightStandIn : public Component {
public:
    static constexpr float viewDepth = 40000;

    void Start() override;
};

}  // namespace qv
