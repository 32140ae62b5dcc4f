#pragma once
#include <functional>

namespace qv {

class Engine;

// Builds the contents of one scene.
using SceneBuilder = std::function<void(Engine&)>;

// A background scene load: progress climbs to 0.9 while the new scene is prepared; it then waits
// until allowSceneActivation is set, and the switch happens at the end of that frame.
struct AsyncLoad {
    int buildIndex = -1;
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
    std::function<void()> completed;
};

}  // namespace qv
