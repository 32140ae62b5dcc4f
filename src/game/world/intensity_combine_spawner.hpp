#pragma once
#include <array>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "game/frame/recycle_root.hpp"
#include "game/world/i_spawner.hpp"
#include "game/world/spawn_tables.hpp"

namespace qv {

// One level of a cube's contents: a number of chances to place one kind somewhere in the cube,
// then the same for the level spawners on its direct children. Each step waits a frame, so a
// cube fills over several frames.
class IntensityCombineSpawner : public RecursiveRecycleGoRoot, public ISpawner {
public:
    int SpawnCount = 0;
    float SpawnProbability = 0;  // 0..1 per attempt
    SpawnEnum PrefabEnum = SpawnEnum::None;
    std::string prefabObjPath;  // wins over PrefabEnum when set
    int dumyRate = 0;           // percent chance that the level stays empty
    int zValue = 0;
    int zRnd = 0;               // extra height, an integer in [0, zRnd)

    // Templates placed at most once per 30 s per spawner, and never near the bird.
    static constexpr size_t kControlledCount = 2;
    static const std::set<std::string, std::less<>>& cntrl_set();

    void CleanSelf() override {}
    void Spawn(const glm::vec3& range) override;
    virtual std::string_view GetPrefabPath() const;

    void SpawnThisLevel();
    void SpawnNextLevel();
    void SpawnOneAtThisLevel();
    bool Adjust();

    // May this spawner place path now (true when it never placed it).
    bool MayPlace(std::string_view path) const;

private:
    glm::vec3 SpawnRange{0.0f};
    // Whether each controlled template may be placed now, one flag per template. Shared
    // with the 30-second jobs, so a flag comes back even after the cube was reused or gone.
    using ControlFlags = std::array<bool, kControlledCount>;
    std::shared_ptr<ControlFlags> mayPlace_ = std::make_shared<ControlFlags>(ControlFlags{true, true});
};

// A level of cages.
class CageIntensityCombineSpawner : public IntensityCombineSpawner {
public:
    std::string_view GetPrefabPath() const override;
};

// Gives range to every level spawner on the direct children of t, in child order.
void SpawnChildLevels(Transform& t, const glm::vec3& range);

}  // namespace qv
