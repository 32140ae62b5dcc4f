#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "game/frame/recycle_root.hpp"
#include "game/world/v2_pair.hpp"

namespace qv {

class BaseSpawnCubeManager;
class ISpawner;

// Marks the visual child of a scenery cell, which is scaled to the cell's size.
class OutShow : public Component {};

// The root of every grid cell: knows its manager and coordinate, sizes itself to the manager's
// cells and runs the spawners on its root object. The bird's ambience detector crossing a cell's
// edge asks the manager to bring the block up to date.
class SpawnCube : public RecursiveRecycleGoRoot {
public:
    float CubeSize = 50;
    bool IsLandSceneView = false;

    void Awake() override;
    void Init(BaseSpawnCubeManager& manager, const V2Pair& pos);
    void InitSelf();
    // The contents go back through the recycle-root walk.
    void CleanSelf() override {}

    BaseSpawnCubeManager* manager() const { return _baseSpawnCubeManager.Get(); }
    const V2Pair& cubePos() const { return cubePos_; }
    void SetCubePos(const V2Pair& pos) { cubePos_ = pos; }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void DetectorCrossed(Collider& other);

    Ref<BaseSpawnCubeManager> _baseSpawnCubeManager;
    V2Pair cubePos_;
    // Kept with the pooled cell, so placing it again allocates nothing. A spawner only schedules
    // its work, so the list is not changed while it is walked.
    std::vector<ISpawner*> spawners_;
};

}  // namespace qv
