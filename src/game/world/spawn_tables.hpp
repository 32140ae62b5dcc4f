#pragma once
#include <string_view>

namespace qv {

// The ambient cell kinds a SpawnCubeManager can lay.
enum class SpawnCubeEnum {
    None = 0,
    BoostsWithNoCloud = 1,
    OnlyCloud = 2,
    Ghost = 3,
    OnlyDeepCloud = 4,
    NormalAmbient = 5,
    Test = 6,
    TestBoostCluster = 7,
    CloudySkyAmbient = 8,
    ThunderCloudy = 9,
    CloudySkyAmbientFar = 10,
    ZenAmbCube = 11,
    CloudySkyAmbientFarLess = 12,
};

// The scenery cell kinds of SpawnLandManager and GenOneAtPos.
enum class LandEnum {
    None = 0,
    Land = 1,
    CloudFarThick = 2,
    StarrySky = 3,
    Rain = 4,
    StormCloud = 5,
    CloudNearThick = 6,
    CloudNearThin = 7,
    CloudFarThin = 8,
    NearFog = 9,
    CloudThunder = 10,
    StarrySkyFar = 11,
    StarrySkyMid = 12,
    RoundCloud = 13,
    FlyCloud = 14,
};

// The kinds a level spawner places.
enum class SpawnEnum {
    None = 0,
    Cloud = 1,
    LightCloud = 2,
    Boost = 3,
    Ghost1 = 4,
    Ghost2 = 5,
    Ghost3 = 6,
    Pop = 7,
    Cage = 8,
    SmallBird = 9,
    Scene_RiverFlow = 10,
    Crystal = 11,
};

// Template paths by kind. A value outside its table throws std::out_of_range naming it.
struct SpawnCubePrefabPath {
    static std::string_view Get(SpawnCubeEnum kind);
};
struct LandEnumPrefabPath {
    static std::string_view Get(LandEnum kind);
};
struct SpawnPrefabPath {
    static std::string_view get(SpawnEnum kind);
};

}  // namespace qv
