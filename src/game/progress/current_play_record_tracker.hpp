#pragma once
#include "engine/core/component.hpp"
#include "game/frame/callback_list.hpp"

namespace qv {

// Keeps the current run's record fed: the distance flown every frame of play, and the revives.
class CurrentPlayRecordTracker : public Component {
public:
    void Awake() override;
    void Update() override;

private:
    Subscription revived_;
};

}  // namespace qv
