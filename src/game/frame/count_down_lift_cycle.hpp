#pragma once
#include <functional>

#include "game/frame/recycle_root.hpp"

namespace qv {

// A recycle root with a lifetime. Enabling restarts it from the full lifetime; once counting,
// each frame takes the frame time off, and every frame on which the time left is below zero calls
// Die, until something stops the count (usually the recycling that Die starts).
class CountDownLiftCycle : public RecursiveRecycleGoRoot {
public:
    float leftLifeTime = 0;   // seconds
    float totalLifeTime = 0;  // seconds, set per template
    bool countingDown = false;
    std::function<void()> _TimeEndDo;

    void OnEnable() override { Init(); }
    void Update() override;
    virtual void UpdateShowWithLeftRate(float /*leftRate*/) {}
    virtual void UpdateShow() {}
    virtual void Die();
    virtual void Init() { leftLifeTime = totalLifeTime; }
    void CleanSelf() override { countingDown = false; }

    void StartCountDown() { countingDown = true; }
    // The fraction of the lifetime left, 0 once it is spent.
    float LeftRatio() const;
    // More time, never above the full lifetime.
    void AddLeftLifeTime(float life);

protected:
    float RawLeftRate() const { return totalLifeTime > 0 ? leftLifeTime / totalLifeTime : 0.0f; }
};

// Counts from the moment it is enabled and returns its object as a root when the time is up.
class CountDownLiftCycleRecycle : public CountDownLiftCycle {
public:
    void OnEnable() override;
    void Die() override { RootRecycleSelf(); }
};

// A swamp that blooms in over the first 2 % of its life and then shrinks away with it.
class SwampCountDown : public CountDownLiftCycleRecycle {
public:
    float bloomRate = 0.98f;
    // From nothing: a first use (a prewarmed one too) would otherwise show a frame at full size.
    void OnEnable() override;
    void UpdateShowWithLeftRate(float leftRate) override;
};

// Started by its owner; returned as a root when the time is up.
class DamageFogCountDown : public CountDownLiftCycle {
public:
    void Die() override { RootRecycleSelf(); }
};

// Marked as counting at its first frame, but its time never runs: it goes only when its owner
// calls Die, which hands the object straight back to the pool.
class EnegyPartCountDown : public CountDownLiftCycle {
public:
    void Start() override { StartCountDown(); }
    void Update() override {}
    void Die() override;
};

}  // namespace qv
