#pragma once
#include "game/frame/recycle_root.hpp"

namespace qv {

// A stream of light that flies from a healing source to the bird and heals half a point there.
class HealStream : public RecursiveRecycleGoRoot {
public:
    void OnEnable() override { launched_ = false; }
    // Set off at the first frame of each use, once the pool has placed the stream and its mover
    // has reset itself.
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void CleanSelf() override;

private:
    bool launched_ = false;
};

}  // namespace qv
