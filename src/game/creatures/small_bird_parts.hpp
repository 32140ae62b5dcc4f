#pragma once
#include <glm/vec3.hpp>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace qv {

class SmallBirdController;

// A companion's gem sense: a gem in sight becomes the one it snatches.
class CrystalDetector : public Component {
public:
    static constexpr int checkEvery = 31;  // frames between looks at a gem gone

    ObjectRef target;
    double seenTime = 0;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    SmallBirdController* bird_ = nullptr;
    int frames_ = 0;
};

// A wisp touching a companion sets off a small protective pop, at most once in 20 s.
class SmallBirdPopController : public Component {
public:
    static constexpr int popSize = 10;
    static constexpr float popLife = 0.08f;
    // Sets off a pop of that size and life at a point, following target; the bird's pop registers it.
    static inline GameObject* (*popAt)(const glm::vec3& at, int size, float life, GameObject* target) = nullptr;

    float MaxCountDownTime = 20;
    float countingDown = 0;

    void Update() override;
    void OnTriggerEnter(Collider& other) override;
};

// A companion feeds the bird a trickle of energy: 0.02 a second.
class SmallBirdEnegyCastController : public Component {
public:
    static constexpr float castDot = 0.02f;

    void Update() override;

private:
    double lastCast_ = 0;
};

}  // namespace qv
