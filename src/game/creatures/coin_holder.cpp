/*
 * Keeps one gem on its spoke; a repeated call records the new shift but does not move a gem still
 * held.
 */
#include "game/creatures/coin_holder.hpp"

#include "engine/core/game_object.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"

namespace qv {

void CoinHolder::SetShiftAndGen(float shift) {
    this->shift = shift;
    // A gem that has gone to another parent no longer counts as held and is replaced.
    if (GameObject* held = coin_.Get(); held && held->transform().parent() == &transform()) return;
    coin_ = ObjectPool::Instance().GetObjLocal(&transform(), {0, shift, 0}, PrefabPath::coin);
}

}  // namespace qv
