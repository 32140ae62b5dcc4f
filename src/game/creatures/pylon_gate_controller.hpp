#pragma once
#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"

namespace qv {

// The story gate held shut by a large pylon: once that pylon is lit it splits, the middle pylon
// vanishing into particles and the two side pylons gliding 50 units apart, and the road opens.
class PylonGateController : public Component {
public:
    static constexpr float sideShift = 50;
    static constexpr double splitTime = 5;

    ObjectRef leftPylon;
    ObjectRef rightPylon;
    ObjectRef middlePylon;
    ObjectRef SplitAnimate;
    ObjectRef MiddleCube;
    ObjectRef FlowPos;
    // The story stage's first road (the story scene binds it).
    std::function<void()> _StoryStageOne;
    bool split = false;

    void Update() override;
    void OnDestroy() override { job_.Stop(); }

    void Split();
    void ChangeMiddle();
    void SplitAni();
    void FadeInRoad();

private:
    RoutineHandle job_;
};

}  // namespace qv
