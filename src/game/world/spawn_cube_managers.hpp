#pragma once
#include <string>

#include "game/world/base_spawn_cube_manager.hpp"
#include "game/world/spawn_tables.hpp"

namespace qv {

// The ambient layer: cells of prefabPath, or of the ambient cell when that is empty.
class SpawnCubeGenManager : public BaseSpawnCubeManager {
public:
    std::string prefabPath;
    std::string_view GetPrefabPath() const override;
};

// The ambient layer of Flow mode.
class SpawnCubeGenManager4Zen : public BaseSpawnCubeManager {
public:
    std::string_view GetPrefabPath() const override;
};

// A layer of one ambient cell kind.
class SpawnCubeManager : public BaseSpawnCubeManager {
public:
    SpawnCubeEnum _spawnCubeEnum = SpawnCubeEnum::None;
    std::string_view GetPrefabPath() const override;
};

// A scenery layer.
class SpawnLandManager : public BaseSpawnCubeManager {
public:
    LandEnum SpawnCube = LandEnum::None;
    std::string_view GetPrefabPath() const override;
};

// Flow mode's path: one column of cells, the start's, along the bird's rows.
class FlowPosSpawnCubeManager : public BaseSpawnCubeManager {
public:
    std::string spawnPrefab;
    std::string_view GetPrefabPath() const override;
    void Gen() override;
    bool Judge4Clean(const qv::SpawnCube& cube) const override;
};

}  // namespace qv
