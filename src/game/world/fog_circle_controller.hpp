#pragma once
#include <glm/vec3.hpp>

#include "game/frame/recycle_root.hpp"

namespace qv {

class GameObject;

// The fog ring left by a pop: it holds the pop's size for its life, following the pop's target
// when it has one, and then goes back to the pool.
class FogCircleController : public RecursiveRecycleGoRoot {
public:
    int PopSize = 30;
    float lifeTime = 1;
    glm::vec3 startScale{1};
    glm::vec3 endScale{1};
    float elapsed = 0;
    bool running = false;

    void Init(int size, float life, glm::vec3 position, GameObject* target);
    void StartPop();
    void Update() override;
    void CleanSelf() override;
};

}  // namespace qv
