/*
 * Turns a new pointer press into a physics ray and acts on the object it meets, chosen by that
 * object's name. Update drops paused frames and held presses, then hands the position to TouchAt,
 * which can also be called directly and checks neither.
 */
#include "game/flight/ray_cast_hit_control.hpp"

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/flight/move_controller.hpp"
#include "game/flight/world_touch.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/pause_manager.hpp"

namespace qv {

void RayCastHitControl::Update() {
    if (PauseManager::Instance().GetPaused()) return;
    const UiSystem* ui = UiSystem::Current();
    // A new press only: a held finger would toggle a crystal again every frame.
    if (ui && ui->input().pointerDownThisFrame()) TouchAt(ui->input().pointerPosition());
}

bool RayCastHitControl::TouchAt(glm::vec2 screenPosition) {
    const Camera* camera = Camera::main();
    PhysicsWorld* physics = gameObject().engine().GetSystem<PhysicsWorld>();
    if (!camera || !physics) return false;
    RaycastHit hit;
    const Ray ray = camera->ScreenPointToRay({screenPosition, 0});
    // The mask has just bit 31 set, so colliders on other layers neither answer the ray nor block
    // it.
    if (!physics->Raycast(ray, kRayLength, 1u << kTouchLayer, hit)) return false;
    GameObject& area = hit.collider->gameObject();
    if (area.name() == "RiddleTouchArea") {
        for (IWorldTouchHandler* handler : area.GetComponents<IWorldTouchHandler>()) handler->OnTouch();
    } else if (area.name() == "PlayerTouchArea") {
        GameObject* bird = GameUtil::GetPlayer();
        if (MoveController* controller = bird ? bird->GetComponent<MoveController>() : nullptr) controller->StopMove();
    }
    // True for any hit, even when the name matched neither branch or no bird was found to stop.
    return true;
}

}  // namespace qv
