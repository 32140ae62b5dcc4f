#include "game/world/intensity_combine_spawner.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "game/frame/async_util.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/rnd_util.hpp"
#include "game/frame/scratch_stack.hpp"

namespace qv {

namespace {

constexpr float kControlledNear = 1000;
constexpr double kControlledPause = 30;

constexpr std::array<std::string_view, IntensityCombineSpawner::kControlledCount> kControlled{PrefabPath::compCoin,
                                                                                             PrefabPath::cage};

// The place of path among the controlled templates, or kControlledCount for any other.
size_t ControlledIndex(std::string_view path) {
    return size_t(std::find(kControlled.begin(), kControlled.end(), path) - kControlled.begin());
}

}  // namespace

const std::set<std::string, std::less<>>& IntensityCombineSpawner::cntrl_set() {
    // The same two whether or not a spawner was ever made: a lookup must not depend on that.
    static const std::set<std::string, std::less<>> set(kControlled.begin(), kControlled.end());
    return set;
}

void SpawnChildLevels(Transform& t, const glm::vec3& range) {
    // A copy, kept in storage reused from cell to cell: a child spawner may place things under t
    // meanwhile.
    static ScratchStack<Transform*> scratch(64);
    ScratchStack<Transform*>::Span children(scratch);
    children.append(t.children());
    for (size_t i = 0; i < children.size(); ++i) {
        if (auto* level = children[i]->gameObject().GetComponent<IntensityCombineSpawner>()) level->Spawn(range);
    }
}

void IntensityCombineSpawner::Spawn(const glm::vec3& range) {
    SpawnRange = range;
    // By handle: the cube may be recycled before the frame is up.
    Ref<IntensityCombineSpawner> self(this);
    AsyncUtil::Asyn([self] {
        if (auto* s = self.Get()) s->SpawnThisLevel();
    });
    AsyncUtil::Asyn([self] {
        if (auto* s = self.Get()) s->SpawnNextLevel();
    });
}

std::string_view IntensityCombineSpawner::GetPrefabPath() const {
    return prefabObjPath.empty() ? SpawnPrefabPath::get(PrefabEnum) : std::string_view(prefabObjPath);
}

void IntensityCombineSpawner::SpawnThisLevel() {
    if (RndUtil::Rnd(100) < dumyRate) return;
    if (GetPrefabPath().empty()) return;
    Ref<IntensityCombineSpawner> self(this);
    for (int i = 0; i < SpawnCount; ++i) {
        AsyncUtil::Asyn([self] {
            if (auto* s = self.Get()) s->SpawnOneAtThisLevel();
        });
    }
}

void IntensityCombineSpawner::SpawnNextLevel() { SpawnChildLevels(transform(), SpawnRange); }

void IntensityCombineSpawner::SpawnOneAtThisLevel() {
    if (!(RndUtil::Rnd() < SpawnProbability)) return;
    if (!Adjust()) return;
    // Named draws: their order is fixed, where a constructor's arguments leave it to the compiler.
    const float z = float(zValue + RndUtil::Rnd(zRnd));
    const float y = RndUtil::RangeF(-SpawnRange.y / 2, SpawnRange.y / 2);
    const float x = RndUtil::RangeF(-SpawnRange.x / 2, SpawnRange.x / 2);
    const glm::vec3 at(x, y, z);
    ObjectPool::Instance().GetObjLocal(&transform(), at, GetPrefabPath());
}

bool IntensityCombineSpawner::Adjust() {
    const size_t controlled = ControlledIndex(GetPrefabPath());
    if (controlled == kControlledCount) return true;
    const glm::vec3 bird = GameUtil::GetPlayerPos();
    const glm::vec3 here = transform().position();
    const float dx = bird.x - here.x;
    const float dy = bird.y - here.y;
    if (dx * dx + dy * dy < kControlledNear * kControlledNear) return false;
    bool& may = (*mayPlace_)[controlled];
    if (!may) return false;
    may = false;
    std::weak_ptr<ControlFlags> flags = mayPlace_;
    AsyncUtil::Delay(kControlledPause, [flags, controlled] {
        if (auto f = flags.lock()) (*f)[controlled] = true;
    });
    return true;
}

bool IntensityCombineSpawner::MayPlace(std::string_view path) const {
    const size_t controlled = ControlledIndex(path);
    return controlled == kControlledCount || (*mayPlace_)[controlled];
}

std::string_view CageIntensityCombineSpawner::GetPrefabPath() const { return PrefabPath::cage; }

}  // namespace qv
