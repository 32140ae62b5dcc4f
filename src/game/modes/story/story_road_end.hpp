#pragma once
#include "engine/core/component.hpp"

namespace qv {

// The end of the last road: the story is over, a message says so and the menu comes back.
class StoryRoadEnd : public Component {
public:
    bool reached = false;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace qv
