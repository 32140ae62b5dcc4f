#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace qv {

class MoveController;
class AnimationController;

// The bird's action facade: what input, skills and the scene states call to move, dash and stop.
class SpriteActManager : public Component {
public:
    Ref<MoveController> m_MoveController;
    Ref<MoveController> m_MoveController4Story;  // a controller of a derived kind, when present
    Ref<AnimationController> m_AnimationController;

    void Awake() override;

    void Move(glm::vec2 dir);
    void MoveConti(glm::vec2 dir);
    bool Dash(glm::vec2 dir);
    // The animator stops at once; the body 0.2 s later, so the wings settle before it halts.
    void StopMove();
    void TryPrepareAct();
    MoveController* GetMoveController() const;
};

}  // namespace qv
