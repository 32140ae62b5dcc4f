#pragma once
#include "engine/core/handle.hpp"
#include "game/frame/recycle_root.hpp"

namespace qv {

// Holds one gem at a shift along its local y axis (a gem ring's spoke).
class CoinHolder : public RecursiveRecycleGoRoot {
public:
    float shift = 0;

    // Records the shift and, when it holds no gem yet, makes one at (0, shift, 0).
    void SetShiftAndGen(float shift);
    GameObject* coin() const { return coin_.Get(); }
    void CleanSelf() override { coin_.Reset(); }

private:
    ObjectRef coin_;
};

}  // namespace qv
