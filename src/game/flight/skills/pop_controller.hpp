#pragma once
#include <glm/vec3.hpp>

#include "game/frame/recycle_root.hpp"

namespace qv {

class GameObject;

// The bird's blast: a sphere of PopSize that lasts lifeTime seconds, following its target when it
// has one, and leaves a fog circle of half its size. Wisps it touches burst by its tag.
class PopController : public RecursiveRecycleGoRoot {
public:
    int PopSize = 5;
    float lifeTime = 1;
    bool poping = false;
    glm::vec3 startSize{1};
    glm::vec3 endSize{1};
    float lastTime = 0;

    void Init(int size, float life, glm::vec3 pos, GameObject* target);
    void StartPop();
    // A pop from the pool at pos, started with that size and life and following target; the
    // pool's object, whether or not it holds a pop.
    static GameObject* PopAt(const glm::vec3& pos, int size, float life, GameObject* target);
    // A pop of radius 80 at the bird that clears the arena in 0.1 s; null without a bird.
    static GameObject* ClearArenaPop();
    void Update() override;
    void CleanSelf() override;
};

}  // namespace qv
