#pragma once
#include "engine/core/engine_system.hpp"
#include "engine/core/handle.hpp"

namespace qv {

class ObjectPool;

// Before a scene's objects are torn down, the pool takes back the instances it handed out to that
// scene, so the next scene reuses them instead of building its sky again.
class PoolSceneReturn : public EngineSystem {
public:
    explicit PoolSceneReturn(ObjectPool& pool) : pool_(&pool) {}
    void Serve(ObjectPool& pool) { pool_ = &pool; }
    void OnSceneUnloading(int buildIndex) override;

private:
    Ref<ObjectPool> pool_;
};

}  // namespace qv
