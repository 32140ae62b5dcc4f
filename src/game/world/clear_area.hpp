#pragma once
#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"

namespace qv {

// A short-lived area cleaner: for about a second every pooled thing that touches it goes back to
// the pool at once; then the cleaner destroys its own object (it is not pooled).
class ClearArea : public Component {
public:
    void OnEnable() override;
    void OnDisable() override { job_.Stop(); }
    void OnTriggerEnter(Collider& other) override;

private:
    RoutineHandle job_;
};

}  // namespace qv
