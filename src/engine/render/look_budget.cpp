/*
 * Collects the busy times of frames into windows of about a second and moves the look by at most
 * one step per window. AddFrame fills the window and hands it to Judge, which weighs its slow
 * frames against the budget. The times passed in have to come from one clock that does not run
 * backwards.
 */
#include "engine/render/look_budget.hpp"

#include <algorithm>

namespace qv {

namespace {
// The clock adds up frame times; without the slack, a second of 1/30-s frames could fall a hair short.
constexpr double kTimeSlack = 1e-6;
}  // namespace

bool LookBudget::AddFrame(double now, double busySeconds) {
    if (windowStart_ < 0) windowStart_ = now;
    busy_[count_++] = float(busySeconds);
    // A full buffer closes the window early, so the next write to busy_ stays within its 256
    // slots.
    if (now - windowStart_ + kTimeSlack < kJudgedSeconds && count_ < busy_.size()) return false;
    const bool changed = Judge(now);
    count_ = 0;
    windowStart_ = now;
    return changed;
}

bool LookBudget::Judge(double now) {
    // With 60 frames this is index 54 in ascending order. AddFrame has already counted the current
    // frame, so the index stays below count_.
    const auto slow = busy_.begin() + count_ * 9 / 10;
    std::nth_element(busy_.begin(), slow, busy_.begin() + count_);
    lastCost_ = *slow;
    if (lastCost_ > budget_) {
        roomySeconds_ = 0;
        if (look_ == PlayLook::Coarser) return false;
        refused_ = look_;
        look_ = PlayLook(int(look_) - 1);
        retryAt_ = now + retryWait_;
        // The waits run 15, 30, 60, 120, 240 and then stay at 320 seconds.
        retryWait_ = std::min(retryWait_ * 2, kLongestRetrySeconds);
        return true;
    }
    if (lastCost_ > budget_ * kRoomShare || look_ == PlayLook::Full) {
        roomySeconds_ = 0;
        return false;
    }
    if (++roomySeconds_ < kRoomySeconds) return false;
    const PlayLook up = PlayLook(int(look_) + 1);
    // roomySeconds_ is left standing here, so the first roomy window after the wait steps up
    // without another count to three.
    if (up == refused_ && now + kTimeSlack < retryAt_) return false;
    roomySeconds_ = 0;
    look_ = up;
    return true;
}

}  // namespace qv
