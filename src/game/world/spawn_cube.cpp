/*
 * Sets up a grid cell for its manager and keeps the grid current. Init stores the coordinate,
 * manager and size, then InitSelf sizes the cell and starts its spawners. Later, the ambience
 * detector entering or leaving the box makes the manager update its cells.
 */
#include "game/world/spawn_cube.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "game/frame/tag_constant.hpp"
#include "game/world/base_spawn_cube_manager.hpp"
#include "game/world/i_spawner.hpp"

namespace qv {

// Woken when built (a pool builds cells ahead of play): room for every spawner on the root then.
void SpawnCube::Awake() { spawners_.reserve(gameObject().components().size()); }

void SpawnCube::Init(BaseSpawnCubeManager& manager, const V2Pair& pos) {
    cubePos_ = pos;
    _baseSpawnCubeManager = &manager;
    // Must be set before InitSelf, which takes every size from it.
    CubeSize = float(manager.CubeSize);
    InitSelf();
}

void SpawnCube::InitSelf() {
    const glm::vec3 range(CubeSize);
    if (IsLandSceneView) {
        // Only the first marked direct child is scaled.
        for (Transform* child : transform().children()) {
            if (child->gameObject().GetComponent<OutShow>()) {
                child->SetLocalScale(range);
                break;
            }
        }
    }
    if (auto* box = gameObject().GetComponent<BoxCollider>()) box->size = range;
    // A reused cell still lists the spawners of its last placement; clearing drops them but keeps
    // the reserved room.
    spawners_.clear();
    gameObject().GetComponents(spawners_);
    for (ISpawner* spawner : spawners_) spawner->Spawn(range);
}

void SpawnCube::OnTriggerEnter(Collider& other) { DetectorCrossed(other); }
void SpawnCube::OnTriggerExit(Collider& other) { DetectorCrossed(other); }

void SpawnCube::DetectorCrossed(Collider& other) {
    if (!other.gameObject().CompareTag(TagConstant::AmbDetector)) return;
    if (BaseSpawnCubeManager* m = manager()) m->CubesUpdate();
}

}  // namespace qv
