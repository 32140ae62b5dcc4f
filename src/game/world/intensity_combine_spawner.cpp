#include "game/world/intensity_combine_spawner.hpp"

#include <vector>

#include "engine/core/game_object.hpp"
#include "game/frame/async_util.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/rnd_util.hpp"

namespace qv {

namespace {

constexpr float kControlledNear = 1000;
constexpr double kControlledPause = 30;

// The same two whether or not a spawner was ever made: a lookup must not depend on that.
std::set<std::string, std::less<>>& ControlledTemplates() {
    static std::set<std::string, std::less<>> set{std::string(PrefabPath::compCoin), std::string(PrefabPath::cage)};
    return set;
}

}  // namespace

const std::set<std::string, std::less<>>& IntensityCombineSpawner::cntrl_set() { return ControlledTemplates(); }

void SpawnChildLevels(Transform& t, const glm::vec3& range) {
    // A copy: a child spawner may place things under t meanwhile.
    const std::vector<Transform*> children = t.children();
    for (Transform* child : children) {
        if (auto* level = child->gameObject().GetComponent<IntensityCombineSpawner>()) level->Spawn(range);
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
    const glm::vec3 at(RndUtil::RangeF(-SpawnRange.x / 2, SpawnRange.x / 2),
                       RndUtil::RangeF(-SpawnRange.y / 2, SpawnRange.y / 2), float(zValue + RndUtil::Rnd(zRnd)));
    ObjectPool::Instance().GetObjLocal(&transform(), at, GetPrefabPath());
}

bool IntensityCombineSpawner::Adjust() {
    const std::string_view path = GetPrefabPath();
    if (cntrl_set().find(path) == cntrl_set().end()) return true;
    const glm::vec3 bird = GameUtil::GetPlayerPos();
    const glm::vec3 here = transform().position();
    const float dx = bird.x - here.x;
    const float dy = bird.y - here.y;
    if (dx * dx + dy * dy < kControlledNear * kControlledNear) return false;
    auto it = c_dict->find(path);
    if (it == c_dict->end()) it = c_dict->emplace(std::string(path), true).first;
    bool& may = it->second;
    if (!may) return false;
    may = false;
    std::weak_ptr<std::map<std::string, bool, std::less<>>> flags = c_dict;
    AsyncUtil::Delay(kControlledPause, [flags, key = std::string(path)] {
        if (auto dict = flags.lock()) (*dict)[key] = true;
    });
    return true;
}

bool IntensityCombineSpawner::MayPlace(std::string_view path) const {
    auto it = c_dict->find(path);
    return it == c_dict->end() || it->second;
}

std::string_view CageIntensityCombineSpawner::GetPrefabPath() const { return PrefabPath::cage; }

}  // namespace qv
