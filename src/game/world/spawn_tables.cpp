/*
 * Maps the three spawn enums to template paths. Each enum has its own table, indexed directly by
 * the enum's number, and the three getters share one range-checked lookup. The returned views
 * point at string literals, so they stay valid for the whole run.
 */
#include "game/world/spawn_tables.hpp"

#include <array>
#include <stdexcept>
#include <string>

namespace qv {

namespace {

// Entries match SpawnCubeEnum by position, not by name: value 12, CloudySkyAmbientFarLess, gives
// the path ending in CloudySkyAmbientLess. A new kind needs its path at the same index, and the
// array size raised with it; a size raised without a path would leave an empty view that Lookup
// returns without throwing.
constexpr std::array<std::string_view, 13> kCubePaths = {
    "",
    "Prefabs/Gameplay/02.Ambient/Ambient/AmbientEnumBoostWithNoCoud",
    "Prefabs/Gameplay/02.Ambient/Ambient/OnlyCloud",
    "Prefabs/Gameplay/02.Ambient/Ambient/Ghost",
    "Prefabs/Gameplay/02.Ambient/Ambient/OnlyDeepCloud",
    "Prefabs/Gameplay/02.Ambient/Ambient/NormalAmbient",
    "Prefabs/Gameplay/02.Ambient/Ambient/Test",
    "Prefabs/Gameplay/02.Ambient/Ambient/TestBoostCluster",
    "Prefabs/Gameplay/02.Ambient/Ambient/CloudySkyAmbient",
    "Prefabs/Gameplay/02.Ambient/Ambient/ThunderCloudy",
    "Prefabs/Gameplay/02.Ambient/Ambient/CloudySkyAmbientFar",
    "Prefabs/Gameplay/02.Ambient/Ambient/ZenAmbCube",
    "Prefabs/Gameplay/02.Ambient/Ambient/CloudySkyAmbientLess",
};

// In LandEnum's order, so inserting a path in the middle would shift every later kind to the wrong
// template.
constexpr std::array<std::string_view, 15> kLandPaths = {
    "xxxx",
    "Prefabs/Gameplay/08.SceneView/Land",
    "Prefabs/Gameplay/08.SceneView/CloudFarThick",
    "Prefabs/Gameplay/08.SceneView/StarrySky",
    "Prefabs/Gameplay/08.SceneView/Rain",
    "Prefabs/Gameplay/08.SceneView/StormCloud",
    "Prefabs/Gameplay/08.SceneView/CloudNearThick",
    "Prefabs/Gameplay/08.SceneView/CloudNearThin",
    "Prefabs/Gameplay/08.SceneView/CloudFarThin",
    "Prefabs/Gameplay/08.SceneView/NearFog",
    "Prefabs/Gameplay/08.SceneView/CloudThunder",
    "Prefabs/Gameplay/08.SceneView/StarrySkyFar",
    "Prefabs/Gameplay/08.SceneView/StarrySkyMid",
    "Prefabs/Gameplay/08.SceneView/RoundCloud",
    "Prefabs/Gameplay/08.SceneView/FlyCloud",
};

// In SpawnEnum's order; here too names can differ, as Crystal, 11, gives the Coin path.
constexpr std::array<std::string_view, 12> kSpawnPaths = {
    "",
    "Prefabs/Gameplay/02.Ambient/Clouds/OneCloud",
    "Prefabs/Gameplay/02.Ambient/Clouds/OneLightCloud",
    "Prefabs/Gameplay/01.Sprites/Neutral/Boost",
    "Prefabs/Gameplay/01.Sprites/Enemy/Ghost1",
    "Prefabs/Gameplay/01.Sprites/Enemy/Ghost2",
    "Prefabs/Gameplay/01.Sprites/Enemy/Ghost3",
    "Prefabs/Gameplay/01.Sprites/Neutral/Pop",
    "Prefabs/Gameplay/01.Sprites/Neutral/Cage",
    "Prefabs/Gameplay/01.Sprites/Bird/SmallBird",
    "Prefabs/Gameplay/08.SceneView/FlowTail",
    "Prefabs/Gameplay/03.Items/Coin",
};

// The table's size is deduced from the argument, so the range check follows each table by itself.
// The name serves only the error text.
template <size_t N>
std::string_view Lookup(const std::array<std::string_view, N>& table, int value, const char* enumName) {
    // Casting an int to an enum can give a number without an entry: 15 as a LandEnum throws, while
    // 14 is the last one accepted.
    if (value < 0 || size_t(value) >= N) {
        throw std::out_of_range(std::string(enumName) + " value " + std::to_string(value) + " has no template path");
    }
    return table[size_t(value)];
}

}  // namespace

std::string_view SpawnCubePrefabPath::Get(SpawnCubeEnum kind) { return Lookup(kCubePaths, int(kind), "SpawnCubeEnum"); }
std::string_view LandEnumPrefabPath::Get(LandEnum kind) { return Lookup(kLandPaths, int(kind), "LandEnum"); }
std::string_view SpawnPrefabPath::get(SpawnEnum kind) { return Lookup(kSpawnPaths, int(kind), "SpawnEnum"); }

}  // namespace qv
