#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace qv {

class FlowMove;

// A flow's forward eye: the flow follows the markers north, the nearest ahead first, and an exact
// target zone it stays in takes over for a second at a time.
class FlowPosDetector : public Component {
public:
    float minDistance = 50;
    float y_minDistance = 20;
    std::vector<ObjectRef> poses;
    ObjectRef ExactTarget;
    double lastExactTargetTime = 0;
    Ref<FlowMove> _FlowMove;

    // Room for the markers a flow sees at once, so meeting them allocates nothing.
    void Awake() override { poses.reserve(16); }
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    // The nearest marker at least y_minDistance ahead; markers gone, off or not ahead are dropped.
    GameObject* Search();
};

// A flow's backward eye: every few seconds it picks, at random, one of the exact zones it has met
// that lie at least 200 behind it.
class FlowPosDetectorBackWard : public Component {
public:
    static constexpr float kBehind = 200;

    std::vector<ObjectRef> poses;
    ObjectRef ExactTarget;
    double lastExactTargetTime = 0;
    Ref<FlowMove> _flowMove;
    float _interval = 2;

    void Awake() override { poses.reserve(8); }
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    // Drops what no longer qualifies and steers to one of the rest, if any remain.
    void Choose();

protected:
    virtual bool Keeps(const GameObject& marker) const;
};

// The wandering eye: as the backward one, but any zone it has met will do.
class FlowPosDetectorDisturb : public FlowPosDetectorBackWard {
protected:
    bool Keeps(const GameObject& marker) const override;
};

}  // namespace qv
