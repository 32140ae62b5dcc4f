#pragma once
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace qv {

// A healing source in the sky: while a hurt bird stays close inside its reach, it sends a stream of
// light to the bird, then rests for a minute.
class HealController : public Component {
public:
    ObjectRef player;
    float HealDistance = 20;
    float MaxCountDownTime = 60;
    float countingDown = 0;

    void Start() override;
    void Update() override;
    void OnTriggerStay(Collider& other) override;
};

}  // namespace qv
