#pragma once
#include "engine/core/component.hpp"
#include "game/frame/callback_list.hpp"

namespace qv {

// The story pylon: the bird's touch lights it and raises the scene event, which the scene binds
// to the dawn's step 1.
class StoryPylon : public Component {
public:
    CallbackList<> touched;
    bool lit = false;

    void OnTriggerEnter(Collider& other) override;
};

// The end of the last road: the story is over, a message says so and the menu comes back.
class StoryRoadEnd : public Component {
public:
    bool reached = false;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace qv
