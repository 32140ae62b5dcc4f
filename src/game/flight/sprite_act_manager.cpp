/*
 * Movement requests are passed to one move controller and, where the pose changes too, to the
 * animation controller. Awake looks both up among the children, and each later call tests them for
 * null, so a bird lacking either part still accepts the call. When a controller of a derived kind
 * exists it takes all movement in place of the plain one.
 */
#include "game/flight/sprite_act_manager.hpp"

#include <typeinfo>

#include "engine/core/engine.hpp"
#include "game/flight/animation_controller.hpp"
#include "game/flight/move_controller.hpp"

namespace qv {

void SpriteActManager::Awake() {
    for (MoveController* controller : gameObject().GetComponentsInChildren<MoveController>(true)) {
        // typeid matches the exact class, whereas a dynamic_cast would also accept derived
        // controllers and mix up the two slots. The first controller found of each kind is kept.
        if (typeid(*controller) == typeid(MoveController)) {
            if (!m_MoveController) m_MoveController = controller;
        } else if (!m_MoveController4Story) {
            m_MoveController4Story = controller;
        }
    }
    m_AnimationController = gameObject().GetComponentInChildren<AnimationController>(true);
}

MoveController* SpriteActManager::GetMoveController() const {
    if (MoveController* story = m_MoveController4Story.Get()) return story;
    return m_MoveController.Get();
}

void SpriteActManager::Move(glm::vec2 dir) {
    if (MoveController* c = GetMoveController()) c->Move(dir);
    if (AnimationController* a = m_AnimationController.Get()) a->Run();
}

void SpriteActManager::MoveConti(glm::vec2 dir) {
    if (MoveController* c = GetMoveController()) c->MoveConti(dir);
}

bool SpriteActManager::Dash(glm::vec2 dir) {
    MoveController* c = GetMoveController();
    // False means that no controller was found or that it refused the dash.
    return c && c->ForceDash(dir);
}

void SpriteActManager::StopMove() {
    if (AnimationController* a = m_AnimationController.Get()) a->Stop();
    gameObject().engine().scheduler().After(
        0.2, [self = Ref<SpriteActManager>(this)] {
            // The controller is looked up when the delay ends, not when it is booked, so one that
            // has gone by then is not called.
            SpriteActManager* m = self.Get();
            if (MoveController* c = m ? m->GetMoveController() : nullptr) c->StopMove();
        },
        TimeKind::Scaled, ObjectRef(&gameObject()));
}

void SpriteActManager::TryPrepareAct() {
    if (AnimationController* a = m_AnimationController.Get()) a->TryPrepare();
}

}  // namespace qv
