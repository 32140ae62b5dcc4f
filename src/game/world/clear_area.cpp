/*
 * Sends pooled things that touch the trigger back through their recycle root, while a delayed job,
 * restarted at each enable, destroys the cleaner's own object.
 */
#include "game/world/clear_area.hpp"

#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "game/frame/async_util.hpp"
#include "game/frame/recycle_root.hpp"
#include "game/frame/rnd_util.hpp"

namespace qv {

void ClearArea::OnEnable() {
    job_.Stop();
    ObjectRef self = gameObject().ref();
    job_ = AsyncUtil::Delay(RndUtil::Raw(1), [self] {
        if (GameObject* o = self.Get()) o->engine().Destroy(o);
    });
}

void ClearArea::OnTriggerEnter(Collider& other) {
    // The search goes up the parents, so touching one part recycles the whole thing.
    if (auto* root = other.gameObject().GetComponentInParent<RecursiveRecycleGoRoot>()) root->RootRecycleSelf();
}

}  // namespace qv
