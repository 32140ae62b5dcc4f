/*
 * Sizes the sphere once at start, so a later change of distance does not reach a sphere already
 * started, and reports each wisp that enters at the wisp's own position.
 */
#include "game/creatures/danger_dector.hpp"

#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "game/frame/event_manager.hpp"
#include "game/frame/tag_constant.hpp"

namespace qv {

void DangerDector::Start() {
    if (auto* sphere = GetComponent<SphereCollider>()) sphere->radius = float(distance);
}

void DangerDector::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag(TagConstant::Ghost)) return;
    EventManager::Instance().SendEvent(ScoreEvent(ScoreEventType::close, other.transform().position()));
}

}  // namespace qv
