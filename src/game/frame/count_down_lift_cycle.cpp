/*
 * Runs the lifetime clock: Update takes off the frame time while counting, calls Die below zero,
 * and then hands the remaining fraction to the show hooks that subclasses override. The hooks run
 * even while the count is stopped.
 */
#include "game/frame/count_down_lift_cycle.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "game/frame/object_pool.hpp"

namespace qv {

void CountDownLiftCycle::Update() {
    if (countingDown) {
        leftLifeTime -= float(gameObject().engine().time().deltaTime);
        if (leftLifeTime < 0) Die();
    }
    // Die may just have run and the rate may be below zero here, so overrides must cope with both.
    UpdateShowWithLeftRate(RawLeftRate());
    UpdateShow();
}

void CountDownLiftCycle::Die() {
    if (_TimeEndDo) _TimeEndDo();
}

float CountDownLiftCycle::LeftRatio() const {
    const float ratio = RawLeftRate();
    return ratio > 0 ? ratio : 0.0f;
}

void CountDownLiftCycle::AddLeftLifeTime(float life) { leftLifeTime = std::min(leftLifeTime + life, totalLifeTime); }

void CountDownLiftCycleRecycle::OnEnable() {
    CountDownLiftCycle::OnEnable();
    StartCountDown();
}

void SwampCountDown::OnEnable() {
    CountDownLiftCycleRecycle::OnEnable();
    transform().SetLocalScale(glm::vec3(0.0f));
}

void SwampCountDown::UpdateShowWithLeftRate(float leftRate) {
    // At the default 0.98, a rate of 0.99 gives a scale of 0.5 while blooming, and 0.49 gives 0.5
    // while shrinking.
    const float factor = leftRate > bloomRate ? (1 - leftRate) / (1 - bloomRate) : leftRate / bloomRate;
    transform().SetLocalScale(glm::vec3(std::clamp(factor, 0.0f, 1.0f)));
}

void EnegyPartCountDown::Die() { ObjectPool::Instance().RecycleObj(&gameObject()); }

}  // namespace qv
