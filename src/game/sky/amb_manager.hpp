#pragma once
#include "game/frame/singletons.hpp"

namespace qv {

// The story scene's sky: no weather, only the stars, no changes by the schedule, and the clock
// held at midnight. The story asks for it through the sky (its night).
class AmbManager : public SceneSingleton<AmbManager> {
public:
    void Story1();
};

}  // namespace qv
