#pragma once
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace qv {

class PlayerSpriteHealthManager;
class EnegyController;
class MoveStateContext;
class Rigidbody;

// The bird's contact handler: every contact is sorted by the other object's tag into damage,
// healing, energy, a stop, the drag of a swamp or the speed of a wind highway.
class PlayerCollidar : public Component {
public:
    // Flight reads whether the bird is inside a wind highway.
    static inline bool inHighway = false;

    double swampTime = -1;
    double hightwayTime = -1;
    Ref<PlayerSpriteHealthManager> health;
    Ref<EnegyController> enegy;
    Ref<MoveStateContext> moveContext;
    Ref<Rigidbody> body;

    static constexpr float swampDrag = 18, swampAngularDrag = 30;
    static constexpr float normalDrag = 1, normalAngularDrag = 0.05f;
    static constexpr double leaveDelay = 0.5;  // seconds a swamp or highway lasts after the bird left it

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
};

}  // namespace qv
