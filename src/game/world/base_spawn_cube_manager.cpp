#include "game/world/base_spawn_cube_manager.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <glm/geometric.hpp>

#include "engine/core/game_object.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/rnd_util.hpp"
#include "game/world/spawn_cube.hpp"

namespace qv {

namespace {

constexpr float kStartAreaReach = 600;
constexpr float kColumnDelay = 0.1f;
constexpr float kRowDelay = 0.03f;
constexpr float kPassPeriod = 10;

int CellOf(float coordinate, int cubeSize) {
    // rint rounds half to even in the default rounding mode.
    return int(std::rint(coordinate / float(cubeSize)));
}

}  // namespace

V2Pair BaseSpawnCubeManager::GetPosNo(const glm::vec2& pos) const {
    return {CellOf(pos.x, CubeSize), CellOf(pos.y, CubeSize)};
}

V2Pair BaseSpawnCubeManager::GetPlayerCubeNo() const {
    const glm::vec3 bird = GameUtil::GetPlayerPos();
    return GetPosNo({bird.x, bird.y});
}

V2Pair BaseSpawnCubeManager::GetStartCube() const { return GetPosNo(GameUtil::GetStartPos()); }

bool BaseSpawnCubeManager::addIfAbsent(int column, int row, float delay) {
    const V2Pair start = GetStartCube();
    if (std::llabs(int64_t(start.x) - column) < init_null_size && std::llabs(int64_t(start.y) - row) < init_null_size) {
        const glm::vec3 centre(float(CubeSize) * float(column), float(CubeSize) * float(row), 0.0f);
        if (glm::distance(GameUtil::GetPlayerPos(), centre) < kStartAreaReach) return false;
    }
    const V2Pair pos(column, row);
    if (cubers_.count(pos)) return false;
    routines_.Add(AsyncUtil::Delay(delay, [this, pos] { GenCubeAndAdd(pos); }));
    return true;
}

void BaseSpawnCubeManager::GenCubeAndAdd(const V2Pair& pos) {
    if (cubers_.count(pos)) return;
    std::string_view path = GetPrefabPath();
    if (path == PrefabPath::spawnCubeGenAm && pos == GetPlayerCubeNo()) path = PrefabPath::spawnCubeGenAmEmpty;
    const glm::vec3 at(float(CubeSize) * float(pos.x), float(CubeSize) * float(pos.y), transform().position().z);
    GameObject* cell = ObjectPool::Instance().GetObj(&transform(), at, path);
    auto* cube = cell->GetComponent<SpawnCube>();
    if (cube) cube->Init(*this, pos);
    if (cubers_.count(pos)) {
        if (cube) cube->RootRecycleSelf();
        else ObjectPool::Instance().RecycleObj(cell);
        return;
    }
    spareNodes_.Insert(cubers_, pos, Ref<SpawnCube>(cube));
}

void BaseSpawnCubeManager::Gen() {
    if (gening) return;
    gening = true;
    const V2Pair bird = GetPlayerCubeNo();
    for (int i = -XAxis_spawnCubeSizeRadius; i <= XAxis_spawnCubeSizeRadius; ++i) {
        for (int k = -spawnCubeSizeRadius; k <= spawnCubeSizeRadius; ++k) {
            const float delay = instant ? 0.0f : float(std::abs(i)) * kColumnDelay + float(std::abs(k)) * kRowDelay;
            addIfAbsent(bird.x + i, bird.y + k, delay);
        }
    }
    gening = false;
}

bool BaseSpawnCubeManager::Judge4Clean(const SpawnCube& cube) const {
    const V2Pair bird = GetPlayerCubeNo();
    const V2Pair& at = cube.cubePos();
    return std::abs(bird.x - at.x) > XAxis_spawnCubeSizeRadius || std::abs(at.y - bird.y) > spawnCubeSizeRadius;
}

void BaseSpawnCubeManager::Clean() {
    // Collected first: the map is not changed while it is walked.
    cleanScratch_.clear();
    for (const auto& [pos, ref] : cubers_) {
        SpawnCube* cube = ref.Get();
        if (cube && Judge4Clean(*cube)) cleanScratch_.push_back(cube);
    }
    for (SpawnCube* cube : cleanScratch_) clean(*cube);
    cleanScratch_.clear();
}

void BaseSpawnCubeManager::clean(SpawnCube& cube) {
    spareNodes_.Erase(cubers_, cube.cubePos());
    cube.AsyncRecycleSelf();
}

void BaseSpawnCubeManager::CubesUpdate() {
    // By handle: only the latest pair is stopped with the manager, and a crossing may come twice
    // in one step.
    Ref<BaseSpawnCubeManager> self(this);
    latestClean_ = AsyncUtil::Asyn([self] {
        if (auto* m = self.Get()) m->Clean();
    });
    latestGen_ = AsyncUtil::Asyn([self] {
        if (auto* m = self.Get()) m->Gen();
    });
}

void BaseSpawnCubeManager::Start() {
    // Room for a whole block left behind at once.
    const auto span = [](int radius) { return size_t(2 * std::max(radius, 0) + 1); };
    const size_t block = span(XAxis_spawnCubeSizeRadius) * span(spawnCubeSizeRadius);
    // The live block, one left behind and one coming: the map's nodes and buckets for all of
    // them made now, so the map never allocates as the bird flies on.
    const size_t most = 3 * block;
    cubers_.reserve(most);
    spareNodes_.Make(most, [](size_t i) { return V2Pair(int(i), 0); });
    cleanScratch_.reserve(most);
    // The cells are handed out under this object.
    transform().ReserveChildren(transform().childCount() + most);
    // Its two passes and a creation pending for every cell of a block.
    routines_.Reserve(2 + most);
    const float genPeriod = kPassPeriod * RndUtil::RangeF(0.8f, 1.2f);
    AsyncUtil::ScheduleDoWithRef(0, genPeriod, [this] { Gen(); }, routines_);
    const float cleanPeriod = kPassPeriod * RndUtil::RangeF(0.8f, 1.2f);
    AsyncUtil::ScheduleDoWithRef(0, cleanPeriod, [this] { Clean(); }, routines_);
}

void BaseSpawnCubeManager::OnDestroy() {
    routines_.StopAll();
    latestClean_.Stop();
    latestGen_.Stop();
}

}  // namespace qv
