/*
 * Checks the helpers that take effects, wisps, pops and fog from the pool and set them up in the
 * scene. Templates are registered under their path names first, because a helper asks for its
 * object by path and fails without one. Most checks concern placement: which parent the object
 * gets, and whether the given position is in world space or relative to that parent. The rest look
 * at what a helper starts or resets on the object it returns.
 */
#include "game/flight/skills/pop_controller.hpp"
#include "game/frame/gen_util.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/recycling_helpers.hpp"
#include "game/frame/root_sprite_controller.hpp"
#include "game/world/fog_circle_controller.hpp"
#include "game/world/spawn_level_controller.hpp"
#include "game/world/spawn_tables.hpp"
#include "game/world/sprite_spawner.hpp"
#include "game/world/world_gen.hpp"
#include "pool_fixture.hpp"

namespace qv::test {
namespace {

// Kept outside the component because the helper creates the wisp, so the test has no instance to
// watch beforehand. It lasts across tests and must be reset before counting.
int wispInits = 0;
struct CountingWisp : RootSpriteController {
    void Init() override { ++wispInits; }
};

class GenUtilTest : public PoolFixture {
protected:
    // The swamp is left out on purpose, since one test needs its template to be absent. The wisp,
    // pop and fog templates are registered in their own tests, with the components those need.
    GenUtilTest() {
        for (std::string_view path : {PrefabPath::coin, PrefabPath::dropSound, PrefabPath::pylonWave,
                                      PrefabPath::pylonWaveSound, PrefabPath::collectWave, PrefabPath::guardElf}) {
            RegisterTemplate(std::string(path));
        }
    }
};

TEST_F(GenUtilTest, EffectsGoUnderTheHolderAtTheirWorldPlace) {
    GameObject* holder = engine.CreateObject("ObjectHolder");
    // The raised holder tells the two readings of a position apart: the wave must end up at height
    // 150, where a local reading would give 100 + 150 = 250.
    holder->transform().SetPosition({0, 100, 0});
    GameObject* wave = GenUtil::CollectWave({5, 150, 2});
    EXPECT_EQ(wave->name(), PrefabPath::collectWave);
    EXPECT_EQ(wave->transform().parent(), &holder->transform());
    EXPECT_EQ(wave->transform().position(), glm::vec3(5, 150, 2));

    GameObject* spot = engine.CreateObject("spot");
    spot->transform().SetPosition({1, 2, 3});
    GameObject* gem = GenUtil::GenCoin(spot->transform());
    EXPECT_EQ(gem->transform().position(), glm::vec3(1, 2, 3));
    // A pool exists for the sound only if the helper asked for one, so finding it shows that the
    // sound was played from there.
    ASSERT_NE(pool->FindPool(PrefabPath::dropSound), nullptr) << "a gem drops with its sound";

    GameObject* elf = GenUtil::GenYellowElf(spot->transform());
    // Unlike the effects above, the elf hangs on the given transform itself, at its origin, and so
    // moves with it.
    EXPECT_EQ(elf->transform().parent(), &spot->transform());
    EXPECT_EQ(elf->transform().localPosition(), glm::vec3(0));
}

TEST_F(GenUtilTest, APylonWaveKnowsItsOwnerOnlyForOneUse) {
    engine.CreateObject("ObjectHolder");
    GameObject* pylon = engine.CreateObject("pylon");
    GameObject* wave = GenUtil::GenPylonWave({0, 0, 0}, pylon);
    EXPECT_EQ(wave->GetComponent<OwnerHolder>()->GetOwner(), pylon);
    EXPECT_NE(pool->FindPool(PrefabPath::pylonWaveSound), nullptr);

    pool->RecycleObj(wave);
    wave->GetComponent<OwnerHolder>()->CleanSelf();
    // The pool hands back the same object, so an owner left from the first use would show here. A
    // count of one means the existing OwnerHolder is used again and no second one is added.
    GameObject* again = GenUtil::GenPylonWave({0, 0, 0}, nullptr);
    ASSERT_EQ(again, wave);
    EXPECT_EQ(again->GetComponents<OwnerHolder>().size(), 1u);
    EXPECT_EQ(again->GetComponent<OwnerHolder>()->GetOwner(), nullptr);
}

TEST_F(GenUtilTest, WithoutAHolderTheyStandAtTheTopOfTheScene) {
    // Drops what GameUtil remembers, so that no holder looked up earlier can stand in for the
    // absent one.
    GameUtil::ForgetCached();
    GameObject* wave = GenUtil::CollectWave({0, 7, 0});
    EXPECT_EQ(wave->transform().parent(), nullptr);
    EXPECT_EQ(wave->transform().position(), glm::vec3(0, 7, 0));
}

TEST_F(GenUtilTest, AHelperWhoseTemplateIsMissingFailsNamingIt) {
    try {
        // Must throw; otherwise FAIL ends the test. An exception of another type is not caught
        // here and also counts as a failure.
        GenUtil::GenSwamp({});
        FAIL() << "expected a ResourceError";
    } catch (const ResourceError& e) {
        EXPECT_NE(std::string(e.what()).find(PrefabPath::swamp), std::string::npos);
    }
}

TEST_F(GenUtilTest, ARandomWispComesFromTheSceneEnemySpawnerAndIsInitialised) {
    // Nothing has been set up yet, and the answer is null instead of an error. The same holds
    // below, once a spawner exists but lists no kinds.
    EXPECT_EQ(WorldGen::GenOneGhostRnd(nullptr, {}), nullptr) << "a scene without wisp kinds makes none";

    RegisterTemplate<CountingWisp>(std::string(PrefabPath::ghost5));
    GameObject* levels = engine.CreateObject("levels");
    levels->SetActive(false);  // the list is all this needs; the spawner itself stays idle
    auto* controller = levels->AddComponent<SpawnLevelController>();
    auto* spawner = levels->AddComponent<SpriteSpawner>();
    controller->EnemySpawner = spawner;
    EXPECT_EQ(WorldGen::GenOneGhostRnd(nullptr, {}), nullptr) << "an empty list makes none";

    // With a single kind in the list the random choice has only one outcome, so the name can be
    // checked exactly.
    spawner->Prefabs = {std::string(PrefabPath::ghost5)};
    GameObject* parent = engine.CreateObject("cell");
    parent->transform().SetPosition({0, 50, 0});
    wispInits = 0;
    GameObject* wisp = WorldGen::GenOneGhostRnd(&parent->transform(), {1, 0, 0});
    ASSERT_NE(wisp, nullptr);
    EXPECT_EQ(wisp->name(), PrefabPath::ghost5);
    // Here the position is relative to the parent: (0, 50, 0) plus (1, 0, 0).
    EXPECT_EQ(wisp->transform().position(), glm::vec3(1, 50, 0));
    EXPECT_EQ(wispInits, 1);
}

TEST_F(GenUtilTest, TheArenaPopAndTheFogCircleAreSetUpAndStarted) {
    // Called before the pop's template is registered as well, so the bird must be looked for
    // first; asking the pool would raise a ResourceError.
    EXPECT_EQ(PopController::ClearArenaPop(), nullptr) << "no bird, no pop";
    RegisterTemplate<PopController>(std::string(SpawnPrefabPath::get(SpawnEnum::Pop)));
    RegisterTemplate<FogCircleController>(std::string(PrefabPath::fogCircle));
    GameObject* bird = engine.CreateObject("Player");
    bird->transform().SetPosition({5, 6, 7});

    // The pop takes its place from the bird, while the fog circle below gets its position and size
    // from the caller. Both must already be running when returned, without a further call.
    auto* pop = PopController::ClearArenaPop()->GetComponent<PopController>();
    EXPECT_TRUE(pop->poping);
    EXPECT_EQ(pop->PopSize, 80);
    EXPECT_FLOAT_EQ(pop->lifeTime, 0.1f);
    EXPECT_EQ(pop->transform().position(), glm::vec3(5, 6, 7));

    auto* fog = WorldGen::GenFogCircle({1, 2, 3}, 30)->GetComponent<FogCircleController>();
    EXPECT_TRUE(fog->running);
    EXPECT_EQ(fog->PopSize, 30);
    EXPECT_FLOAT_EQ(fog->lifeTime, 2.0f);
    EXPECT_EQ(fog->transform().position(), glm::vec3(1, 2, 3));
}

}  // namespace
}  // namespace qv::test
