#pragma once
#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"

namespace qv {

// Flow mode's guide: while the bird strays 200 or more from the start column, it sends flows from
// just beyond itself back toward a point 800 ahead on that column ("ZenTargetObj").
class ZenDirect : public Component {
public:
    static constexpr float kDeadZone = 200;
    static constexpr float kAhead = 800;

    void OnEnable() override;
    void OnDestroy() override { job_.Stop(); }
    void Direct();

private:
    RoutineHandle job_;
};

// The other modes' guide: south of the start it sends flows north, more the farther south.
class GamePlayDirect : public Component {
public:
    static constexpr float kStep = 250;
    static constexpr int kMost = 20;

    void OnEnable() override;
    void OnDestroy() override { job_.Stop(); }
    void Direct();
    // How many flows a bird at birdY sends, the start at startY.
    static int FlowsFor(float birdY, float startY);

private:
    RoutineHandle job_;
};

}  // namespace qv
