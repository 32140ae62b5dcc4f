/*
 * Returns a scene's pooled instances before it unloads, if the pool still exists.
 */
#include "game/frame/pool_scene_return.hpp"

#include "game/frame/object_pool.hpp"

namespace qv {

void PoolSceneReturn::OnSceneUnloading(int /*buildIndex*/) {
    if (ObjectPool* pool = pool_.Get()) pool->TakeBackSceneInstances();
}

}  // namespace qv
