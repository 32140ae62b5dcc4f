#pragma once
#include <vector>

#include "engine/core/handle.hpp"
#include "game/frame/singletons.hpp"

namespace qv {

// The Story scene's manager: it opens the scene as every mode scene opens (state Story, the bird
// where it left the last scene, the round reset with its one fade from black), then sets up the night
// (no sky ambience, a fixed camera, the bird's spirit form, the starry sky with the clock held at
// midnight) and opens the first stage. One stage object is on at a time.
class Story1Manager : public SceneSingleton<Story1Manager> {
public:
    int Cur_Stage = 0;
    std::vector<ObjectRef> stages;

    void Start() override;
    // Switches stage n on and every other stage off.
    void Stage(int n);
    // The story's night sky: no weather, the star field, no sky changes, the clock held at 0.
    static void Story1Start();
};

}  // namespace qv
