/*
 * Checks that scenery and ambient cells are sized and placed by their layer and go back to the
 * pool whole. The layers are disabled as soon as they are made, so no pass runs by itself and the
 * tests make and clean chosen cells directly. The fixture's constructor registers the world
 * templates, which must be there before the first cell is asked for.
 */
#include "content/world/world_templates.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/recycle_root.hpp"
#include "engine/physics/collider.hpp"
#include "game/world/cube_nb_dect.hpp"
#include "game/world/gen_one_at_pos.hpp"
#include "game/world/spawn_cube.hpp"
#include "game/world/spawn_cube_managers.hpp"
#include "world_fixture.hpp"

namespace qv::test {
namespace {

class SceneryTest : public WorldTest {
protected:
    SceneryTest() { RegisterWorldTemplates(engine.resources()); }

    // Finds the direct child that carries the visible part, marked by OutShow, or null when the
    // scenery has none.
    static Transform* Show(GameObject& scenery) {
        for (Transform* c : scenery.transform().children()) {
            if (c->gameObject().GetComponent<OutShow>()) return c;
        }
        return nullptr;
    }
};

TEST_F(SceneryTest, AScenerysLookIsScaledToItsLayersCells) {
    auto* layer = engine.CreateObject("FarClouds")->AddComponent<SpawnLandManager>();
    layer->SetEnabled(false);
    layer->SpawnCube = LandEnum::CloudFarThick;
    layer->CubeSize = 400;
    layer->init_null_size = 0;
    // A cell's position is its coordinate times the cell size: row 2 with cells of 400 lies at y =
    // 800.
    layer->GenCubeAndAdd({0, 2});
    GameObject& cell = layer->cubers().at({0, 2})->gameObject();
    ASSERT_NE(Show(cell), nullptr);
    EXPECT_EQ(Show(cell)->localScale(), glm::vec3(400));
    EXPECT_EQ(cell.GetComponent<BoxCollider>()->size, glm::vec3(400));
    EXPECT_EQ(cell.transform().position(), glm::vec3(0, 800, 0));

    // Every scenery kind has its template.
    for (int kind = 1; kind <= 14; ++kind) {
        EXPECT_TRUE(engine.resources().Has(LandEnumPrefabPath::Get(LandEnum(kind)))) << kind;
    }
    // The first number past the known kinds must throw and not yield an empty path.
    EXPECT_THROW(LandEnumPrefabPath::Get(LandEnum(15)), std::out_of_range);
}

// Everything a cell places must go back with it: a thing without a recycle root would stay on
// the cell and pile up over its uses, and a level torn off would be missing at the next.
TEST_F(SceneryTest, EveryAmbientCellFillsAndEmptiesWholeUseAfterUse) {
    GiveWispKinds({std::string(PrefabPath::ghost0), std::string(PrefabPath::ghost1)});
    PutBird(0, -5000);  // far: the controlled kinds are placed too
    std::vector<std::string> paths = {std::string(PrefabPath::spawnCubeGenAm), std::string(PrefabPath::spawnCubeGenAmEmpty),
                                      std::string(PrefabPath::spawnCubeGenAm4Zen)};
    // Together with the three ambient variants this makes fifteen paths, each used twice.
    for (int kind = 1; kind <= 12; ++kind) paths.emplace_back(SpawnCubePrefabPath::Get(SpawnCubeEnum(kind)));
    size_t placed = 0;
    for (const std::string& path : paths) {
        auto* layer = engine.CreateObject("Layer")->AddComponent<SpawnCubeGenManager>();
        layer->SetEnabled(false);
        layer->prefabPath = path;
        layer->CubeSize = 500;
        layer->init_null_size = 0;
        GameObject* first = nullptr;
        // The second use is the one that tells: leftovers of the first would show on it, provided
        // the pool hands out the very same cell, which the address comparison checks.
        for (int use = 0; use < 2; ++use) {
            layer->GenCubeAndAdd({0, 0});
            SpawnCube* cube = layer->cubers().at({0, 0}).Get();
            GameObject& cell = cube->gameObject();
            if (!first) first = &cell;
            EXPECT_EQ(&cell, first) << path << ": the pool hands the same cell out again";
            // Counted straight after the cell is made; the half second that follows is the time
            // for it to place its things.
            const size_t levels = cell.transform().childCount();
            Seconds(0.5);
            placed += cell.GetComponentsInChildren<RecursiveRecycleGoRoot>().size();
            layer->clean(*cube);
            // Cleaning gives the cell back only on the next frame, so the levels are looked at
            // after one.
            Frames(1);
            EXPECT_EQ(cell.transform().childCount(), levels) << path;
            for (Transform* level : cell.transform().children()) {
                EXPECT_EQ(level->childCount(), 0u) << path << ": something placed stayed on its level";
            }
        }
    }
    // Guards the checks above: cells that never placed anything would pass them too. Thirty
    // fillings have to bring more than 50 recycle roots.
    EXPECT_GT(placed, 50u);
    EXPECT_EQ(engine.errorCount(), 0) << engine.lastError();
}

TEST_F(SceneryTest, OneSceneryUnderTheBirdSizedToThePlacer) {
    PutBird(30, 700);
    GameObject* placer = engine.CreateObject("Rain");
    placer->transform().SetPosition({0, 0, 40});
    auto* gen = placer->AddComponent<GenOneAtPos>();
    gen->_landEnum = LandEnum::Rain;
    gen->CubeSize = 300;
    // The single frame must both find the bird and place the scenery: x and y come from the bird
    // (30, 700), z from the placer (40), the size from CubeSize.
    Frames(1);
    ASSERT_EQ(placer->transform().childCount(), 1u);
    GameObject& scenery = placer->transform().GetChild(0)->gameObject();
    EXPECT_EQ(scenery.transform().position(), glm::vec3(30, 700, 40));
    EXPECT_EQ(Show(scenery)->localScale(), glm::vec3(300));
    // Inactive boxes count too, so a part that is switched off for now still has the right size
    // when it comes on.
    for (BoxCollider* box : scenery.GetComponentsInChildren<BoxCollider>(true)) EXPECT_EQ(box->size, glm::vec3(300));
}

TEST_F(SceneryTest, TheColliderSwitchFollowsItsComponent) {
    GameObject* cube = engine.CreateObject("RiddleCube");
    auto* box = cube->AddComponent<BoxCollider>();
    auto* dect = cube->AddComponent<CubeNbDect>();
    dect->boxCollider = box;
    dect->CloseDect();
    EXPECT_FALSE(box->enabled());
    // The component is already enabled, so it has to go off first for enabling it to be a change.
    dect->SetEnabled(false);
    dect->SetEnabled(true);
    EXPECT_TRUE(box->enabled()) << "switched on whenever it is enabled";
    dect->Dect(false);
    EXPECT_FALSE(box->enabled());
}

}  // namespace
}  // namespace qv::test
