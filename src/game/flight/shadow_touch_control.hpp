#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"

namespace qv {

// The bird's crystal shadow: a trigger volume that travels with the bird and marks the height of
// the nearest crystal above it.
class ShadowTouchControl : public Component {
public:
    ObjectRef ShadowBody;  // hidden at awake; shown at the nearest crystal's height
    std::vector<ObjectRef> crystals;
    static constexpr float kLeastHeight = 5;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // Drops destroyed and inactive members.
    void Prune();

private:
    void Refresh();
    RoutineHandle check_;
};

}  // namespace qv
