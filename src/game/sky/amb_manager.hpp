#pragma once
#include "game/frame/singletons.hpp"

namespace qv {

// The story scene's sky: no weather, only the stars, no changes by the schedule, and the clock
// held at midnight.
class AmbManager : public SceneSingleton<AmbManager> {
public:
    void Start() override { Story1(); }
    void Story1();
};

}  // namespace qv
