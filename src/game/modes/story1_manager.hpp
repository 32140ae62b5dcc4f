#pragma once
#include "game/frame/singletons.hpp"

namespace qv {

// The Story scene's manager: it opens the scene as every mode scene opens (the round reset, the
// bird where it left the last scene, the fade from black, state Story); the scripted dawn flight
// follows from here.
class Story1Manager : public SceneSingleton<Story1Manager> {
public:
    void Start() override;
};

}  // namespace qv
