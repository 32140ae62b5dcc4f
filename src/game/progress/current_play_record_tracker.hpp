#pragma once
#include "engine/core/component.hpp"
#include "game/frame/callback_list.hpp"

namespace qv {

// Keeps the current run's record fed: the distance flown every frame of play and the revives; at
// game over the run's distance and score go to the lifetime records (a run's distance counts once
// however often it is reported).
class CurrentPlayRecordTracker : public Component {
public:
    void Awake() override;
    void Update() override;

private:
    Subscription revived_;
    Subscription stateChanged_;
};

}  // namespace qv
