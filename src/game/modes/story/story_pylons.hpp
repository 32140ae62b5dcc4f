#pragma once
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "game/frame/callback_list.hpp"

namespace qv {

class StoryStageOne;

// The story pylon: the bird's touch lights it and raises the scene event, which the scene binds
// to the dawn's step 1.
class StoryPylon : public Component {
public:
    CallbackList<> touched;
    bool lit = false;

    void OnTriggerEnter(Collider& other) override;
};

// The story's big pylon of the gate, a simpler one than the sky's: each touch of the bird adds a
// light level; above 3 it splits the gate.
class StoryBigPylon : public Component {
public:
    static constexpr int kSplitAbove = 3;

    int health = 0;
    ObjectRef pylonGate;

    void OnTriggerEnter(Collider& other) override;
};

// The story's gate: on the split its middle pylon goes, the side pylons appear and glide 50 apart over
// about 5 s, its marker shows and the road beyond opens.
class StoryPylonGate : public Component {
public:
    static constexpr float kSideOffset = 50;
    static constexpr double kGlideFor = 5;

    ObjectRef leftPylon, rightPylon, middlePylon, FlowPos;
    Ref<StoryStageOne> _StoryStageOne;
    bool split = false;
    bool opened = false;

    void Split();
    void FadeInRoad();
    void Update() override;
    void OnDestroy() override { glide_.Stop(); }

private:
    RoutineHandle glide_;
};

// The end of the last road: the story is over, a message says so and the menu comes back.
class StoryRoadEnd : public Component {
public:
    bool reached = false;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace qv
