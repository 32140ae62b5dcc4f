#pragma once
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/signal.hpp"
#include "game/frame/singletons.hpp"

namespace qv {

// The first stage's scripted dawn. Touching the story pylon requests step 1: the clock jumps to
// 5 and the camera pulls back; a second later step 2 slides the sky to 6; three seconds after that
// step 3 brings the default clouds, removes the seal and opens the next stage. Each step runs once
// and clears the request.
class StoryStageZero : public SceneSingleton<StoryStageZero> {
public:
    static constexpr float kDawnView = -100;
    static constexpr double kToStep2 = 1, kToStep3 = 3;

    ObjectRef targetPylon;
    ObjectRef End;
    ObjectRef Seal;
    int stage = -1;
    // The scene event of the story pylon's touch, bound to its story trigger, which requests step 1.
    Subscription pylonTouch;
    // What the dawn asked of the sky, in order, for the state dump.
    std::vector<std::string> skyAsked;

    // Ignored unless this object is active and enabled.
    void SetStage(int s);
    void ThisStageEnd();
    void NextStage();

    void Update() override;
    void OnDestroy() override { pending_.Stop(); }

private:
    void Later(double seconds, int step);
    RoutineHandle pending_;
};

// The second stage: its roads, the first open from the start, the second opened by the gate.
class StoryStageOne : public Component {
public:
    ObjectRef road0, road1, road2;

    void Open1();
    void Open2();
};

// The third stage: a marker only.
class StoryStageTwo : public Component {};

}  // namespace qv
