#include "game/world/spawn_cube_managers.hpp"

#include <cstdlib>

#include "game/frame/prefab_path.hpp"
#include "game/world/spawn_cube.hpp"

namespace qv {

std::string SpawnCubeGenManager::GetPrefabPath() const {
    return prefabPath.empty() ? std::string(PrefabPath::spawnCubeGenAm) : prefabPath;
}

std::string SpawnCubeGenManager4Zen::GetPrefabPath() const { return std::string(PrefabPath::spawnCubeGenAm4Zen); }

std::string SpawnCubeManager::GetPrefabPath() const { return std::string(SpawnCubePrefabPath::Get(_spawnCubeEnum)); }

std::string SpawnLandManager::GetPrefabPath() const { return std::string(LandEnumPrefabPath::Get(SpawnCube)); }

std::string FlowPosSpawnCubeManager::GetPrefabPath() const {
    return spawnPrefab.empty() ? std::string(PrefabPath::zenAmbCube) : spawnPrefab;
}

void FlowPosSpawnCubeManager::Gen() {
    const int column = GetStartCube().x;
    const int row = GetPlayerCubeNo().y;
    for (int k = -spawnCubeSizeRadius; k <= spawnCubeSizeRadius; ++k) addIfAbsent(column, row + k, 0);
}

bool FlowPosSpawnCubeManager::Judge4Clean(const qv::SpawnCube& cube) const {
    return std::abs(cube.cubePos().y - GetPlayerCubeNo().y) > spawnCubeSizeRadius;
}

}  // namespace qv
