/*
 * Picks the cell template for each kind of layer, and for the flow path also decides which cells
 * to lay and which to drop.
 */
#include "game/world/spawn_cube_managers.hpp"

#include <cstdlib>

#include "game/frame/prefab_path.hpp"
#include "game/world/spawn_cube.hpp"

namespace qv {

std::string_view SpawnCubeGenManager::GetPrefabPath() const {
    // The view points into the member string, so it is good only until prefabPath changes.
    return prefabPath.empty() ? PrefabPath::spawnCubeGenAm : std::string_view(prefabPath);
}

std::string_view SpawnCubeGenManager4Zen::GetPrefabPath() const { return PrefabPath::spawnCubeGenAm4Zen; }

std::string_view SpawnCubeManager::GetPrefabPath() const { return SpawnCubePrefabPath::Get(_spawnCubeEnum); }

// SpawnCube here is the LandEnum member, which hides the class of that name.
std::string_view SpawnLandManager::GetPrefabPath() const { return LandEnumPrefabPath::Get(SpawnCube); }

std::string_view FlowPosSpawnCubeManager::GetPrefabPath() const {
    return spawnPrefab.empty() ? PrefabPath::zenAmbCube : std::string_view(spawnPrefab);
}

void FlowPosSpawnCubeManager::Gen() {
    const int column = GetStartCube().x;
    const int row = GetPlayerCubeNo().y;
    // With radius 2 and the bird in row 7, this asks for rows 5 to 9.
    for (int k = -spawnCubeSizeRadius; k <= spawnCubeSizeRadius; ++k) addIfAbsent(column, row + k, 0);
}

bool FlowPosSpawnCubeManager::Judge4Clean(const qv::SpawnCube& cube) const {
    // Uses the same radius as Gen, so a row just laid is not dropped at once: from row 7, row 9
    // stays and row 10 goes.
    return std::abs(cube.cubePos().y - GetPlayerCubeNo().y) > spawnCubeSizeRadius;
}

}  // namespace qv
