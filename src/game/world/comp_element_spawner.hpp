#pragma once
#include <array>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "game/frame/recycle_root.hpp"
#include "game/world/i_spawner.hpp"

namespace qv {

// Places compositions (prepared groups of wisps) in the middle third of the cube, then passes
// the cube's range to the level spawners on its direct children.
class CompElementIntensityCombineSpawner : public RecursiveRecycleGoRoot, public ISpawner {
public:
    int SpawnCount = 0;
    int SpawnProbability = 0;  // percent per attempt
    int dumyRate = 0;          // percent chance that the level stays empty
    int zValue = 0;

    void CleanSelf() override {}
    void Spawn(const glm::vec3& range) override;
    // The composition folder and one name drawn uniformly.
    std::string_view GetPrefabPath() const;
    std::string_view GetPrefabName() const;

    void SpawnThisLevel();
    void SpawnNextLevel();
    void SpawnOneAtThisLevel();

private:
    static size_t DrawIndex();

    glm::vec3 SpawnRange{0.0f};
    static constexpr std::array<std::string_view, 8> compEle1List = {"comp1", "comp2", "comp3", "comp4",
                                                                     "comp5", "comp6", "comp7", "comp8"};
};

}  // namespace qv
