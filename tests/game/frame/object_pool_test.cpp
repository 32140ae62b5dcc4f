/*
 * Takes instances from the object pool by path, gives them back and takes them again, and checks
 * what the next user gets. The fixture's `built` counter goes up once per template run, so it
 * tells a new build from a reuse. The first group of tests covers taking, returning, old handles,
 * clearing and scene loads, and the second covers building instances ahead of use. Each test has
 * its own engine and pool, so a path must be registered before a take that has to build. The probe
 * components record the position at the moment of enabling, which the state after the call cannot
 * show.
 */
#include <glm/gtc/quaternion.hpp>

#include "game/frame/object_pool.hpp"
#include "game/frame/pool_warm_up.hpp"
#include "pool_fixture.hpp"

namespace qv::test {
namespace {

constexpr const char* kWave = "Prefabs/Gameplay/03.Items/CollectWave";

// Remembers where its object stood when it was enabled.
struct PlacementProbe : Component {
    // No test places an object at (-1, -1, -1), so an enable that never ran cannot pass for a
    // right position.
    glm::vec3 enabledAt{-1.0f};
    int enables = 0;
    void OnEnable() override {
        enabledAt = transform().position();
        ++enables;
    }
};

using ObjectPoolTest = PoolFixture;

TEST_F(ObjectPoolTest, ReusesReturnedInstancesOldestFirstAndNamesThemWithThePath) {
    RegisterTemplate(kWave);
    GameObject* a = pool->GetObj(kWave, {});
    GameObject* b = pool->GetObj(kWave, {});
    EXPECT_EQ(built, 2);
    EXPECT_EQ(a->name(), kWave);
    EXPECT_EQ(b->name(), kWave);

    // The order of the returns is what is tested: a goes in first and must come out first. A store
    // that hands out the latest return would give b here.
    pool->RecycleObj(a);
    pool->RecycleObj(b);
    EXPECT_EQ(pool->GetObj(kWave, {}), a);
    EXPECT_EQ(pool->GetObj(kWave, {}), b);
    // Both stored instances are out again, so this take has to build the third.
    GameObject* c = pool->GetObj(kWave, {});
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
    EXPECT_EQ(built, 3);
}

TEST_F(ObjectPoolTest, ATakenInstanceIsPlacedWithUnitScaleAndNoRotationBeforeItWakes) {
    RegisterTemplate<PlacementProbe>(kWave);
    GameObject* parent = engine.CreateObject("ObjectHolder");
    parent->transform().SetPosition({10, 20, 0});

    // This overload takes a world position: the object stands at (1, 2, 3) although its parent is
    // at (10, 20, 0).
    GameObject* fresh = pool->GetObj(&parent->transform(), {1, 2, 3}, kWave);
    EXPECT_EQ(fresh->transform().parent(), &parent->transform());
    EXPECT_EQ(fresh->transform().position(), glm::vec3(1, 2, 3));
    // Checking only the final position would also pass if the object were moved after it was
    // enabled.
    EXPECT_EQ(fresh->GetComponent<PlacementProbe>()->enabledAt, glm::vec3(1, 2, 3));

    // Whatever it looked like when it came back, it is handed out clean.
    fresh->transform().SetLocalScale({3, 3, 3});
    fresh->transform().SetLocalRotation(glm::angleAxis(1.0f, glm::vec3(0, 0, 1)));
    pool->RecycleObj(fresh);

    // GetObjLocal reads the same numbers relative to the parent, so the world position becomes
    // (10+1, 20+2, 0+3) = (11, 22, 3).
    GameObject* reused = pool->GetObjLocal(&parent->transform(), {1, 2, 3}, kWave);
    ASSERT_EQ(reused, fresh);
    EXPECT_TRUE(reused->activeSelf());
    EXPECT_EQ(reused->transform().localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(reused->transform().position(), glm::vec3(11, 22, 3));
    EXPECT_EQ(reused->transform().localScale(), glm::vec3(1));
    // glm::quat takes w first, so this is the identity rotation.
    EXPECT_EQ(reused->transform().localRotation(), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(reused->GetComponent<PlacementProbe>()->enabledAt, glm::vec3(11, 22, 3));
    // One enable for each of the two takes; moving the object under its new parent must not add
    // another.
    EXPECT_EQ(reused->GetComponent<PlacementProbe>()->enables, 2);

    pool->RecycleObj(reused);
    // While stored, the object hangs under its pool's object, so a take without a parent has to
    // detach it.
    GameObject* loose = pool->GetObj(kWave, {5, 0, 0});
    EXPECT_EQ(loose->transform().parent(), nullptr);
    EXPECT_EQ(loose->transform().position(), glm::vec3(5, 0, 0));
}

TEST_F(ObjectPoolTest, AReturnedObjectIsStoredInactiveAndOldHandlesToItReadNull) {
    RegisterTemplate<PlacementProbe>(kWave);
    GameObject* obj = pool->GetObj(kWave, {});
    const ObjectRef oldHandle = obj;
    const Ref<PlacementProbe> oldPart = obj->GetComponent<PlacementProbe>();

    pool->RecycleObj(obj);
    // The object itself still exists, as the raw pointer used below shows. Only handles made
    // during the finished use read null.
    EXPECT_FALSE(oldHandle);
    EXPECT_FALSE(oldPart);
    EXPECT_FALSE(obj->activeSelf());
    EXPECT_EQ(obj->transform().parent()->gameObject().name(), std::string("pool-") + kWave);
    EXPECT_EQ(obj->transform().parent()->parent(), &managers->transform());

    // Returning it again changes nothing.
    pool->RecycleObj(obj);
    // A second entry for the same object would let two later takes share it.
    EXPECT_EQ(pool->FindPool(kWave)->storedCount(), 1u);

    GameObject* again = pool->GetObj(kWave, {});
    EXPECT_EQ(again, obj);
    // The address is the same as before, so a handle must tell one use from another and not just
    // compare pointers. A handle made now, as on the next line, is valid.
    EXPECT_FALSE(oldHandle) << "a handle from an earlier use never comes back to life";
    EXPECT_TRUE(ObjectRef(again));
}

TEST_F(ObjectPoolTest, WorkScheduledByAnEarlierUseDoesNotRunOnTheNextUse) {
    RegisterTemplate(kWave);
    GameObject* obj = pool->GetObj(kWave, {});
    bool ran = false;
    // The last argument ties the work to the object. It falls due after 0.5 s, and the 30 frames
    // below at 1/30 s each add up to about 1 s, well past that.
    engine.scheduler().After(0.5, [&] { ran = true; }, TimeKind::Scaled, obj);
    pool->RecycleObj(obj);
    // The object is in use again before any frame runs, so the work cannot be held back merely
    // because its object is stored.
    ASSERT_EQ(pool->GetObj(kWave, {}), obj);
    Frames(30);
    EXPECT_FALSE(ran);
}

TEST_F(ObjectPoolTest, AStoredInstanceHandedOutWhileASceneIsBuiltWakesWithTheScene) {
    RegisterTemplate<PlacementProbe>(kWave);
    GameObject* obj = pool->GetObj(kWave, {});
    pool->RecycleObj(obj);
    GameObject* taken = nullptr;
    // The builder runs inside LoadSceneNow, so this take happens in the middle of building the
    // scene. The instance was returned beforehand and lies under the persistent managers object,
    // so the load leaves it alone.
    engine.RegisterScene(2, "Journey", [&](Engine&) { taken = pool->GetObj(kWave, {4, 0, 0}); });
    engine.LoadSceneNow(2);
    ASSERT_EQ(taken, obj);
    EXPECT_TRUE(taken->activeInHierarchy());
    // The first take gave one enable and the scene gives exactly one more, with the object already
    // in place.
    EXPECT_EQ(taken->GetComponent<PlacementProbe>()->enables, 2);
    EXPECT_EQ(taken->GetComponent<PlacementProbe>()->enabledAt, glm::vec3(4, 0, 0));
}

TEST_F(ObjectPoolTest, AnObjectWhoseNameMatchesNoPoolGetsAPoolOfItsOwn) {
    GameObject* loose = engine.CreateObject("Loose");
    // No pool has this name yet, so the return creates one under the object's own name.
    pool->RecycleObj(loose);
    ASSERT_NE(pool->FindPool("Loose"), nullptr);
    EXPECT_TRUE(pool->FindPool("Loose")->Stores(*loose));
    // No template is needed to hand it out again.
    EXPECT_EQ(pool->GetObj("Loose", {}), loose);
}

TEST_F(ObjectPoolTest, AnUnknownPathFailsNamingThePath) {
    const std::string path = "Prefabs/Gameplay/03.Items/Nothing";
    try {
        pool->GetObj(path, {});
        FAIL() << "expected a ResourceError";
    } catch (const ResourceError& e) {
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos);
    }
    // Logged compares whole messages, so the text must match exactly.
    EXPECT_TRUE(Logged("SingleObjectPool--" + path));
    // The failed take leaves the engine able to build again.
    RegisterTemplate(path);
    EXPECT_NE(pool->GetObj(path, {}), nullptr);
}

TEST_F(ObjectPoolTest, ClearDestroysStoredInstancesAndLeavesThoseInUse) {
    RegisterTemplate(kWave);
    GameObject* inUse = pool->GetObj(kWave, {});
    GameObject* stored = pool->GetObj(kWave, {});
    const ObjectRef inUseRef = inUse;
    pool->RecycleObj(stored);
    // This handle has to be made after the return. One from before would already read null and
    // prove nothing about Clear.
    const ObjectRef storedRef = stored;

    pool->Clear();
    // Destruction is only completed at the end of a frame, so the handle is checked after one.
    Frames(1);
    EXPECT_FALSE(storedRef);
    EXPECT_TRUE(inUseRef);
    EXPECT_EQ(pool->FindPool(kWave)->storedCount(), 0u);
    GameObject* next = pool->GetObj(kWave, {});
    EXPECT_NE(next, inUse);
    // Two builds came before Clear, and the emptied pool needs a third.
    EXPECT_EQ(built, 3);
}

TEST_F(ObjectPoolTest, StoredInstancesSurviveASceneLoadAndThoseInTheSceneDoNot) {
    RegisterTemplate(kWave);
    engine.RegisterScene(2, "Journey", [](Engine&) {});
    engine.RegisterScene(3, "Flow", [](Engine&) {});
    engine.LoadSceneNow(2);
    GameObject* stored = pool->GetObj(kWave, {});
    GameObject* inScene = pool->GetObj(kWave, {});
    pool->RecycleObj(stored);
    const ObjectRef storedRef = stored;
    // A null handle shows that this use is over. It reads the same for a destroyed object and for
    // one given back to the pool.
    const ObjectRef inSceneRef = inScene;

    engine.LoadScene(3);
    Frames(1);
    EXPECT_TRUE(storedRef);
    EXPECT_FALSE(inSceneRef);
    // This one was returned before the load, so it comes out ahead of anything the load itself may
    // store.
    EXPECT_EQ(pool->GetObj(kWave, {}), stored);
}

}  // namespace
}  // namespace qv::test

namespace qv::test {
namespace {

// Counts its wake-ups and where its object stood at the first enable.
struct WakeProbe : Component {
    int awakes = 0;
    glm::vec3 enabledAt{-1.0f};
    void Awake() override { ++awakes; }
    // Each enable overwrites the position, so the probe holds that of the latest one.
    void OnEnable() override { enabledAt = transform().position(); }
};

using PoolPrewarmTest = PoolFixture;

TEST_F(PoolPrewarmTest, PrewarmBuildsUpToTheCountOfStoredAndHandedOutAndNoFurther) {
    RegisterTemplate<WakeProbe>(kWave);
    GameObject* inUse = pool->GetObj(kWave, {});
    // The count is a target for the whole pool and not a number to add: 4 wanted, 1 in use, so 3
    // are built.
    EXPECT_EQ(pool->Prewarm(kWave, 4), 3u) << "the one handed out counts";
    EXPECT_EQ(built, 4);
    EXPECT_EQ(pool->StoredCounts().at(kWave), 3u);
    EXPECT_EQ(pool->Prewarm(kWave, 4), 0u);
    EXPECT_EQ(pool->Prewarm(kWave, 2), 0u) << "a pool that holds more is left as it is";
    // A budget stops it short; the next call goes on from there.
    EXPECT_EQ(pool->Prewarm(kWave, 10, 2), 2u);
    // The pool held 4 and the budgeted call raised it to 6, so 4 are left to reach 10.
    EXPECT_EQ(pool->Prewarm(kWave, 10), 4u);
    EXPECT_EQ(built, 10);
    EXPECT_EQ(pool->PeakInstanceCounts().at(kWave), 10u);
    pool->RecycleObj(inUse);
    // Nine were stored, and the returned one makes ten.
    EXPECT_EQ(pool->StoredCounts().at(kWave), 10u);
}

TEST_F(PoolPrewarmTest, APrewarmedInstanceIsStoredWokenAndGetObjHandsItOutWithoutBuilding) {
    RegisterTemplate<WakeProbe>(kWave);
    pool->Prewarm(kWave, 1);
    ASSERT_EQ(built, 1);
    SingleObjectPool* single = pool->FindPool(kWave);
    ASSERT_NE(single, nullptr);
    ASSERT_EQ(single->transform().children().size(), 1u);
    GameObject* stored = &single->transform().children()[0]->gameObject();
    EXPECT_EQ(stored->name(), kWave);
    EXPECT_FALSE(stored->activeSelf());
    // Awake has already run although the object is stored inactive, and the later takes must not
    // run it again.
    EXPECT_EQ(stored->GetComponent<WakeProbe>()->awakes, 1) << "its first use costs what any reuse costs";
    Frames(2);

    GameObject* parent = engine.CreateObject("ObjectHolder");
    GameObject* handed = pool->GetObj(&parent->transform(), {1, 2, 3}, kWave);
    EXPECT_EQ(handed, stored);
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(handed->activeInHierarchy());
    EXPECT_EQ(handed->transform().parent(), &parent->transform());
    EXPECT_EQ(handed->GetComponent<WakeProbe>()->awakes, 1);
    EXPECT_EQ(handed->GetComponent<WakeProbe>()->enabledAt, glm::vec3(1, 2, 3));
    // Back and out again, as any instance.
    pool->RecycleObj(handed);
    EXPECT_EQ(pool->GetObj(kWave, {}), stored);
    EXPECT_EQ(stored->GetComponent<WakeProbe>()->awakes, 1);
    EXPECT_EQ(built, 1);
}

TEST_F(PoolPrewarmTest, AWarmUpFillsEveryPoolOfItsSetWithinItsBudgetAFrame) {
    constexpr const char* kCloud = "Prefabs/Gameplay/02.Ambient/Clouds/OneCloud";
    RegisterTemplate(kWave);
    RegisterTemplate(kCloud);
    const PoolWarmCount set[] = {{kWave, 5}, {kCloud, 3}};
    PoolWarmUp warmUp(set);
    // Eight instances are wanted in all. The steps build 4, then 3, then the single one left, and
    // only the step that completes the set returns true.
    EXPECT_FALSE(warmUp.Step(*pool, 4));
    EXPECT_EQ(built, 4);
    EXPECT_FALSE(warmUp.Step(*pool, 3));
    EXPECT_EQ(built, 7);
    EXPECT_LT(warmUp.progress(), 1.0f);
    EXPECT_TRUE(warmUp.Step(*pool, 4));
    EXPECT_EQ(built, 8);
    EXPECT_EQ(warmUp.progress(), 1.0f);
    // The comparator is part of the map's type, so std::less<> has to be spelled out for the
    // comparison to compile.
    EXPECT_EQ(pool->StoredCounts(), (std::map<std::string, size_t, std::less<>>{{kCloud, 3}, {kWave, 5}}));
    EXPECT_TRUE(PoolWarmUp().Step(*pool, 4)) << "nothing to warm is warm";
}

}  // namespace
}  // namespace qv::test
