#include "game/modes/entry_load_manager.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/render/render_scene.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/pause_manager.hpp"
#include "game/frame/scene_const.hpp"
#include "game/world/base_spawn_cube_manager.hpp"

namespace qv {

namespace {
// The load is nearly done from here on; it waits only for the ring.
constexpr int kLoadedPercent = 85;
constexpr float kRingDone = 0.95f;
}  // namespace

void EntryLoadManager::Start() {
    // The first menu's sky is built at once; the menu clears the flag after its first entry.
    BaseSpawnCubeManager::instant = true;
    PauseManager::Instance().NoPause();
    warmUp_ = PoolWarmUp(warmSet);
    StartRoutine(LoadMenu());
}

Routine EntryLoadManager::LoadMenu() {
    co_await NextFrame();
    operation_ = gameObject().engine().LoadSceneAsync(SceneConst::main);
    operation_->allowSceneActivation = false;
}

void EntryLoadManager::Update() {
    if (!warmUp_.done()) {
        warmUp_.Step(ObjectPool::Instance(), kWarmBuildsPerFrame);
        // Every look play uses now sits in the pools: drawn once under the logo, none of them
        // costs its first frame in play a shader compile or an upload.
        if (warmUp_.done()) {
            if (RenderScene* render = RenderScene::Of(gameObject().engine())) render->WarmUp();
        }
    }
    if (!operation_) return;
    progress_ = int(std::min(operation_->progress, warmUp_.progress()) * 100);
    if (progress_ <= kLoadedPercent || !warmUp_.done() || (holdMenu && holdMenu())) return;
    // Without a ring there is nothing to wait for.
    const LoadRingShow* ring = _LoadingRingShow.Get();
    operation_->allowSceneActivation = !ring || ring->GetRateTime() > kRingDone;
}

}  // namespace qv
