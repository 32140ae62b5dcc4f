#pragma once
#include <array>

#include "engine/render/render_settings.hpp"

namespace qv {

// Chooses the look that play can afford from what the frames measure: the frames of each second
// are judged by the time the slowest tenth of them kept the machine busy (its 90th percentile), so
// that a look is kept only while nearly every frame fits. Over the budget, the look steps
// down at once (full, glow, plain, coarse, coarser); well within it for a few seconds running, it steps up again. A
// step up that had to be taken back is tried again only after a wait, twice as long each time, so
// a machine that cannot afford it stays fluid and one that was only busy for a while gets it back.
class LookBudget {
public:
    static constexpr double kJudgedSeconds = 1;
    // A step up only when the frames leave this much of the budget unused, for so many seconds.
    static constexpr double kRoomShare = 0.6;
    static constexpr int kRoomySeconds = 3;
    static constexpr double kFirstRetrySeconds = 15;
    static constexpr double kLongestRetrySeconds = 320;

    LookBudget(PlayLook start, double budgetSeconds) : look_(start), budget_(budgetSeconds) {}

    // One frame of play: when it ended on the engine's real clock, and the seconds it kept the
    // machine busy (not those it waited for the next frame's turn). True when the look changed.
    bool AddFrame(double now, double busySeconds);

    PlayLook look() const { return look_; }
    double budget() const { return budget_; }
    // The 90th percentile of the busy times of the last second judged.
    double lastCost() const { return lastCost_; }

private:
    bool Judge(double now);

    PlayLook look_;
    double budget_;
    std::array<float, 256> busy_{};
    size_t count_ = 0;
    double windowStart_ = -1;
    double lastCost_ = 0;
    int roomySeconds_ = 0;
    // The look last taken back, and when it may be tried again.
    PlayLook refused_ = PlayLook::Coarser;
    double retryAt_ = 0;
    double retryWait_ = kFirstRetrySeconds;
};

}  // namespace qv
