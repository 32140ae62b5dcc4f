/*
 * Fills a cube in two deferred steps: its own compositions, and the levels below it. Spawn stores
 * the range first, since both steps read it later, and each placement is deferred once more. The
 * deferred calls hold a handle, so they do nothing if the spawner is gone by then.
 */
#include "game/world/comp_element_spawner.hpp"

#include "engine/core/game_object.hpp"
#include "game/frame/async_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/rnd_util.hpp"
#include "game/world/intensity_combine_spawner.hpp"

namespace qv {

void CompElementIntensityCombineSpawner::Spawn(const glm::vec3& range) {
    SpawnRange = range;
    Ref<CompElementIntensityCombineSpawner> self(this);
    AsyncUtil::Asyn([self] {
        if (auto* s = self.Get()) s->SpawnThisLevel();
    });
    // Scheduled on its own, so the child levels are filled even when this level stays empty.
    AsyncUtil::Asyn([self] {
        if (auto* s = self.Get()) s->SpawnNextLevel();
    });
}

size_t CompElementIntensityCombineSpawner::DrawIndex() { return size_t(RndUtil::Rnd(int(compEle1List.size()))); }

std::string_view CompElementIntensityCombineSpawner::GetPrefabName() const { return compEle1List[DrawIndex()]; }

// Draws afresh at each call, so the result need not match an earlier GetPrefabName. The view
// points into a static array and stays valid.
std::string_view CompElementIntensityCombineSpawner::GetPrefabPath() const {
    // Joined once: spawning is frequent and must not build the text each time.
    static const std::array<std::string, compEle1List.size()> paths = [] {
        std::array<std::string, compEle1List.size()> joined;
        for (size_t i = 0; i < joined.size(); ++i) {
            joined[i] = PrefabPath::compElementFolder;
            joined[i] += compEle1List[i];
        }
        return joined;
    }();
    return paths[DrawIndex()];
}

void CompElementIntensityCombineSpawner::SpawnThisLevel() {
    // One draw decides for the whole level, before the separate draw of each attempt.
    if (RndUtil::Rnd(100) < dumyRate) return;
    Ref<CompElementIntensityCombineSpawner> self(this);
    for (int i = 0; i < SpawnCount; ++i) {
        AsyncUtil::Asyn([self] {
            if (auto* s = self.Get()) s->SpawnOneAtThisLevel();
        });
    }
}

void CompElementIntensityCombineSpawner::SpawnNextLevel() { SpawnChildLevels(transform(), SpawnRange); }

void CompElementIntensityCombineSpawner::SpawnOneAtThisLevel() {
    // Each attempt draws alone: a SpawnCount of 4 at 50 percent gives two compositions on average,
    // anywhere from none to four.
    if (!(RndUtil::Rnd(100) < SpawnProbability)) return;
    // Named draws: their order is fixed, where a constructor's arguments leave it to the compiler.
    const float y = RndUtil::RangeF(-SpawnRange.y / 3, SpawnRange.y / 3);
    // A range of 300 gives offsets from -100 to 100 about the spawner.
    const float x = RndUtil::RangeF(-SpawnRange.x / 3, SpawnRange.x / 3);
    const glm::vec3 at(x, y, float(zValue));
    ObjectPool::Instance().GetObjLocal(&transform(), at, GetPrefabPath());
}

}  // namespace qv
