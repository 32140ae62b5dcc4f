#pragma once
#include "engine/core/component.hpp"
#include "game/frame/callback_list.hpp"

namespace qv {

// Keeps the current run's record fed: the distance flown every frame of play, and the revives.
// It commits the round to the lifetime records when the game is over, and a checkpoint every few
// seconds of play.
class CurrentPlayRecordTracker : public Component {
public:
    void Awake() override;
    void Update() override;

private:
    Subscription revived_;
    Subscription gameOver_;
    double sinceCheckpoint_ = 0;  // game seconds
};

}  // namespace qv
