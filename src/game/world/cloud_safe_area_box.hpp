#pragma once
#include "engine/core/component.hpp"

namespace qv {

// A guard left with placed scenery: once the bird is very far from it the sky is cleared, so a
// scenery's clouds do not hang over a sky they no longer match.
class CloudSafeAreaBox : public Component {
public:
    static constexpr int checkEvery = 100;  // frames
    static constexpr float farAway = 10000;  // units in the x-y plane

    void Update() override;

private:
    int frames_ = 0;
};

}  // namespace qv
