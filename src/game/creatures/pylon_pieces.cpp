/*
 * Holds small components that dress pylon parts and fragments, mostly in OnEnable so that each use
 * of a pooled object starts afresh. They tilt and sink broken pylons, fade shards, and give a
 * shape its mesh from a cube borrowed from the pool. The ball component just stores its orbit
 * values.
 */
#include "game/creatures/pylon_pieces.hpp"

#include <algorithm>
#include <string>


#include "engine/core/engine.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "game/creatures/pylon_health_controller.hpp"
#include "game/frame/count_down_lift_cycle.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/rnd_util.hpp"

namespace qv {

void BrokenPylonController::OnEnable() {
    // Writes the light directly and not through Change, so no wave, event or redraw follows.
    if (auto* light = gameObject().GetComponentInChildren<PylonHealthController>(true)) light->health = RndUtil::Range(0, 2);
    if (GameObject* part = _transform.Get()) {
        part->transform().SetLocalEulerAngles(RndUtil::InsideUnitSphere());
    }
    // Sunk where its cell placed it: only the depth is drawn.
    glm::vec3 at = transform().localPosition();
    // Replaces the depth instead of adding to it, so repeated uses do not sink the pylon further.
    at.z = float(RndUtil::Range(3, 100));
    transform().SetLocalPosition(at);
}

void PylonApartController::OnEnable() {
    startTime_ = Time::Get().time;
    if (auto* life = GetComponent<CountDownLiftCycle>()) life->StartCountDown();
    if (shards) shards->Play();
}

void PylonApartController::Update() {
    if (!shards) return;
    const double f = (Time::Get().time - startTime_) / fadeTime;
    // One second after enabling, alpha is 1 - 1/2.5 = 0.6; past fadeTime the clamp holds it at 0.
    shards->material().SetFloat("_Alpha", float(std::clamp(1 - f, 0.0, 1.0)));
}

void PylonShapeController::OnEnable() {
    static const std::string path = std::string(PrefabPath::pylonShapeCube) + "0";
    ObjectPool& pool = ObjectPool::Instance();
    GameObject* cube = pool.GetObj(path, transform().position());
    auto* from = cube->GetComponentInChildren<MeshRenderer>(true);
    // The mesh is taken over before the cube goes back to the pool; the cube itself serves only as
    // its source.
    if (auto* to = GetComponent<MeshRenderer>(); to && from) to->mesh = from->mesh;
    transform().SetLocalScale(scale);
    pool.RecycleObj(cube);
}

void PylonBallController::SetInfo(int depth, int idx, float orbitShift) {
    this->depth = depth;
    this->idx = idx;
    this->orbitShift = orbitShift;
}

}  // namespace qv
