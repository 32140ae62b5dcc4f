#pragma once
#include "game/frame/recycle_root.hpp"

namespace qv {

class FlowCountDown;
class FlowMove;

// A river trail drifting through the cells: slow as it appears, fastest at mid-life, slow as it
// fades, with its turning part set a little aside at each use.
class RiverTrailSprite : public RecursiveRecycleGoRoot {
public:
    int randRange = 10;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void CleanSelf() override {}

    FlowMove* flow() const { return flow_; }

private:
    FlowMove* flow_ = nullptr;
    FlowCountDown* life_ = nullptr;
};

}  // namespace qv
