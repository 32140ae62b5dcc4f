#pragma once
#include "engine/core/handle.hpp"
#include "game/frame/recycle_root.hpp"

namespace qv {

class FlowCountDown;
class FlowMove;

// The trails of a drifting flow (a wind flow, a cell's river trail): cleared and counting its life
// from each use, slow as it appears, fastest at mid-life, slow as it fades, with its turning part
// set a little aside. `gen` is the object that made it.
class RiverTrailSprite : public RecursiveRecycleGoRoot {
public:
    int randRange = 10;
    ObjectRef gen;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void CleanSelf() override {}

    void ResetTrails();
    FlowMove* flow() const { return flow_; }

private:
    FlowMove* flow_ = nullptr;
    FlowCountDown* life_ = nullptr;
};

}  // namespace qv
