#include "content/world/cell_templates.hpp"

#include <string>
#include <vector>

#include "content/creatures/pylon_templates.hpp"
#include "content/physics_layers.hpp"
#include "content/world/flow_templates.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/world/comp_element_spawner.hpp"
#include "game/world/intensity_combine_spawner.hpp"
#include "game/world/spawn_cube.hpp"
#include "game/world/spawn_tables.hpp"

namespace qv {

namespace {

// One level of a cell: what it places, how many tries at what chance, how often it stays empty,
// and at what height (z grows away from the camera, so a larger z lies deeper below the bird).
struct Level {
    enum class Kind { Item, Cage, Comps } kind;
    std::string_view path;
    int count;
    float probability;  // 0..1 (the composition picker takes it as a percent)
    int dumyRate;
    int z;
    int zRnd;
};

struct Cell {
    std::string_view path;
    std::vector<Level> root;      // spawners on the cell itself
    std::vector<Level> children;  // one child object each, the next level down
    void (*extra)(Engine&, GameObject&) = nullptr;  // a mode's own generators
};

const std::string_view kCloud = SpawnPrefabPath::get(SpawnEnum::Cloud);
const std::string_view kLightCloud = SpawnPrefabPath::get(SpawnEnum::LightCloud);
const std::string_view kBoost = SpawnPrefabPath::get(SpawnEnum::Boost);
const std::string_view kRiver = SpawnPrefabPath::get(SpawnEnum::Scene_RiverFlow);
const std::string_view kWisp = SpawnPrefabPath::get(SpawnEnum::Ghost1);

Level Clouds(int count, float p, int z, int zRnd) { return {Level::Kind::Item, kCloud, count, p, 0, z, zRnd}; }
Level LightClouds(int count, float p, int z = 2, int zRnd = 12) {
    return {Level::Kind::Item, kLightCloud, count, p, 0, z, zRnd};
}
Level Boosts(int count, float p) { return {Level::Kind::Item, kBoost, count, p, 0, 0, 0}; }
Level Rivers(float p) { return {Level::Kind::Item, kRiver, 1, p, 0, 6, 0}; }
Level Comps(int count, float p, int dumy = 0) { return {Level::Kind::Comps, {}, count, p, dumy, 0, 0}; }
Level Rings(float p) { return {Level::Kind::Item, PrefabPath::compCoin, 1, p, 0, 0, 0}; }
Level Cages(float p) { return {Level::Kind::Cage, {}, 1, p, 0, 0, 0}; }
Level Pylons(std::string_view path, float p) { return {Level::Kind::Item, path, 1, p, 0, 4, 8}; }

std::string_view Cube(SpawnCubeEnum kind) { return SpawnCubePrefabPath::Get(kind); }

const std::vector<Cell>& Cells() {
    static const std::vector<Cell> cells = {
        // The near sky of a Journey: clouds, wind boosts, now and then a group of wisps or a river.
        {PrefabPath::spawnCubeGenAm,
         {Clouds(2, 0.5f, 18, 30), Comps(1, 12, 30)},
         {LightClouds(1, 0.35f), Boosts(1, 0.3f), Rivers(0.1f), Pylons(PylonTemplatePath::pylon, 0.02f)}},
        {PrefabPath::spawnCubeGenAmEmpty, {Clouds(2, 0.5f, 18, 30)}, {LightClouds(1, 0.35f)}},
        {PrefabPath::spawnCubeGenAm4Zen, {Clouds(2, 0.5f, 18, 30)}, {LightClouds(1, 0.4f), Rivers(0.2f)}, AddZenCellGenerators},
        // Flow's path along the start column: the flows' generators and the markers they follow.
        {Cube(SpawnCubeEnum::ZenAmbCube), {LightClouds(1, 0.5f, 6, 10)}, {Rivers(0.6f), Boosts(1, 0.4f)}, AddZenPathGenerators},
        // The story's roads by night: thin clouds along the way, thicker ones deep below.
        {PrefabPath::story0RoadCube, {Clouds(2, 0.5f, 40, 40)}, {LightClouds(2, 0.5f, 8, 16)}},
        {PrefabPath::story1RoadCube, {Clouds(2, 0.5f, 40, 40)}, {LightClouds(2, 0.6f, 8, 16)}},
        {PrefabPath::story2RoadCube, {Clouds(3, 0.6f, 30, 50)}, {LightClouds(2, 0.6f, 8, 16), Boosts(1, 0.3f)}},
        {Cube(SpawnCubeEnum::BoostsWithNoCloud), {Boosts(2, 0.4f)}, {}},
        {Cube(SpawnCubeEnum::OnlyCloud), {Clouds(3, 0.6f, 20, 40)}, {}},
        {Cube(SpawnCubeEnum::Ghost), {Comps(1, 40)}, {{Level::Kind::Item, kWisp, 1, 0.2f, 0, 0, 0}}},
        {Cube(SpawnCubeEnum::OnlyDeepCloud), {Clouds(4, 0.7f, 60, 80)}, {}},
        // Large cells far ahead: the events of a Journey (gem rings and cages keep 1000 units
        // from the bird, so only cells this size ever hold them).
        {Cube(SpawnCubeEnum::NormalAmbient),
         {Comps(2, 45)},
         {Rings(0.5f), Cages(0.4f), Boosts(3, 0.5f), Clouds(4, 0.6f, 30, 60), Pylons(PylonTemplatePath::pylon, 0.35f),
          Pylons(PylonTemplatePath::brokenPylon, 0.15f)}},
        {Cube(SpawnCubeEnum::Test), {Boosts(1, 1)}, {}},
        {Cube(SpawnCubeEnum::TestBoostCluster), {Boosts(8, 1)}, {}},
        {Cube(SpawnCubeEnum::CloudySkyAmbient), {Clouds(4, 0.7f, 15, 40)}, {LightClouds(2, 0.5f), Boosts(1, 0.3f)}},
        {Cube(SpawnCubeEnum::ThunderCloudy), {Clouds(3, 0.6f, 20, 40), Comps(1, 30)}, {}},
        {Cube(SpawnCubeEnum::CloudySkyAmbientFar), {Clouds(3, 0.6f, 80, 100)}, {}},
        {Cube(SpawnCubeEnum::CloudySkyAmbientFarLess), {Clouds(2, 0.4f, 80, 100)}, {}},
    };
    return cells;
}

void AddLevel(GameObject& o, const Level& level) {
    if (level.kind == Level::Kind::Comps) {
        auto* picker = o.AddComponent<CompElementIntensityCombineSpawner>();
        picker->SpawnCount = level.count;
        picker->SpawnProbability = int(level.probability);
        picker->dumyRate = level.dumyRate;
        picker->zValue = level.z;
        return;
    }
    auto* spawner = level.kind == Level::Kind::Cage ? o.AddComponent<CageIntensityCombineSpawner>()
                                                    : o.AddComponent<IntensityCombineSpawner>();
    spawner->SpawnCount = level.count;
    spawner->SpawnProbability = level.probability;
    spawner->prefabObjPath = std::string(level.path);
    spawner->dumyRate = level.dumyRate;
    spawner->zValue = level.z;
    spawner->zRnd = level.zRnd;
}

GameObject* BuildCell(Engine& engine, const Cell& cell) {
    GameObject* root = engine.CreateObject("cell");
    root->SetLayer(PhysicsLayers::cell);
    root->AddComponent<SpawnCube>();
    root->AddComponent<BoxCollider>()->isTrigger = true;
    for (const Level& level : cell.root) AddLevel(*root, level);
    for (const Level& level : cell.children) AddLevel(*engine.CreateObject("level", &root->transform()), level);
    if (cell.extra) cell.extra(engine, *root);
    return root;
}

}  // namespace

void RegisterCellTemplates(Resources& resources) {
    for (const Cell& cell : Cells()) {
        resources.Register(std::string(cell.path), [&cell](Engine& engine) { return BuildCell(engine, cell); });
    }
}

}  // namespace qv
