/*
 * Answers a press on the waiting area with rings from the pool, placed at the touch point in the
 * area's own coordinates.
 */
#include "game/ads/wait_inter_controller.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/frame/load_ring_show.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"

namespace qv {

void WaitInterController::OnPointerDown(PointerEventData& data) {
    // A negative lastPress_ means no press yet. Ignored presses do not move it: of presses at 0,
    // 0.06 and 0.12 s, the first and third make rings.
    if (lastPress_ >= 0 && data.time - lastPress_ < kPressGap) return;
    lastPress_ = data.time;
    const auto* area = GetComponent<RectTransform>();
    const glm::vec2 at = area ? area->ScreenToLocal(data.position) : data.position;
    GameObject* ring = ObjectPool::Instance().GetObjLocal(&transform(), glm::vec3(at, 0), PrefabPath::imageRing);
    if (auto* show = ring ? ring->GetComponent<LoadRingShow>() : nullptr) show->Init(kRings, kRingTime);
}

}  // namespace qv
