// What the pool takes back when the scene that uses its instances is unloaded.
#include <string>
#include <vector>

#include "game/frame/recycle_root.hpp"
#include "pool_fixture.hpp"

namespace qv::test {
namespace {

constexpr int kFirstScene = 2;
constexpr int kNextScene = 3;

// A recycle root that notes its clean-up and whether the scene's manager still stood at that time.
struct SceneRoot : RecursiveRecycleGoRoot {
    int cleanCount = 0;
    ObjectRef sceneManager;
    // Means something only where a test has set sceneManager; with an empty reference it turns
    // true at every disable.
    bool managerGoneAtDisable = false;
    void CleanSelf() override { ++cleanCount; }
    void OnDisable() override {
        // The base class goes first because its part of the deactivation does the cleaning, so the
        // check below sees the manager as it stands right after that.
        RecursiveRecycleGoRoot::OnDisable();
        const GameObject* m = sceneManager.Get();
        // A manager that is already marked for destruction counts as gone, even if its handle can
        // still be read.
        managerGoneAtDisable = !m || m->destroying();
    }
};

// Starts each test inside a loaded scene, with three templates registered. Both scenes share one
// builder, which replaces sceneManager and holder, so after a load these refer to the new scene's
// objects.
class PoolSceneReturnTest : public PoolFixture {
protected:
    PoolSceneReturnTest() {
        RegisterTemplate("Plain");
        RegisterTemplate<SceneRoot>("Root");
        RegisterTemplate<SceneRoot>("Child");
        for (int index : {kFirstScene, kNextScene}) {
            engine.RegisterScene(index, "Scene", [this](Engine& e) {
                sceneManager = e.CreateObject("SceneManager");
                holder = e.CreateObject("ObjectHolder");
            });
        }
        engine.LoadSceneNow(kFirstScene);
    }

    GameObject* Take(const char* path, Transform* parent) { return pool->GetObjLocal(parent, {1, 2, 3}, path); }
    // Reads the reference on each call. A Transform kept from before a load would belong to the
    // old scene's holder.
    Transform* Holder() { return &holder.Get()->transform(); }
    // The path's pool must already exist, as it does once an instance has been taken.
    Transform* PoolObject(const char* path) { return &pool->FindPool(path)->transform(); }

    ObjectRef sceneManager;
    ObjectRef holder;
};

TEST_F(PoolSceneReturnTest, AnInstanceInUseAtASceneLoadIsStoredAndServesTheNextScene) {
    GameObject* wave = Take("Plain", Holder());
    GameObject* loose = pool->GetObj("Plain", {4, 0, 0});  // a root of the scene itself
    const ObjectRef oldHandle = wave;

    engine.LoadSceneNow(kNextScene);

    EXPECT_FALSE(oldHandle) << "the handle of the last use reads null, as after any return";
    EXPECT_FALSE(wave->activeSelf());
    // The raw pointers may still be used after the load because both objects were stored and not
    // destroyed.
    EXPECT_EQ(wave->transform().parent(), PoolObject("Plain"));
    EXPECT_EQ(loose->transform().parent(), PoolObject("Plain"));
    EXPECT_EQ(pool->FindPool("Plain")->storedCount(), 2u);

    GameObject* first = Take("Plain", Holder());
    GameObject* second = Take("Plain", Holder());
    // Either order is accepted: which of the two the load stores first is left open.
    EXPECT_TRUE((first == wave && second == loose) || (first == loose && second == wave));
    EXPECT_EQ(built, 2) << "nothing was built for the new scene";
    EXPECT_TRUE(wave->activeInHierarchy());
}

TEST_F(PoolSceneReturnTest, ACompositeGoesBackThroughItsRootWithItsPartsWhileTheSceneStillStands) {
    GameObject* root = Take("Root", Holder());
    // Only the outer root gets the manager, so only its managerGoneAtDisable is checked below.
    root->GetComponent<SceneRoot>()->sceneManager = sceneManager;
    GameObject* part = engine.CreateObject("part", &root->transform());
    GameObject* child = Take("Child", &root->transform());
    // The composite now holds three kinds of child: an unpooled part, a nested recycle root, and a
    // pooled object without a root. The load has to treat each differently.
    GameObject* plain = Take("Plain", &root->transform());  // a pooled part with no root of its own

    engine.LoadSceneNow(kNextScene);

    auto* rootPart = root->GetComponent<SceneRoot>();
    EXPECT_TRUE(pool->FindPool("Root")->Stores(*root));
    EXPECT_EQ(rootPart->cleanCount, 2) << "cleaned by its return and by its deactivation, once each";
    EXPECT_FALSE(rootPart->managerGoneAtDisable) << "the clean-up ran before the scene was torn down";
    EXPECT_TRUE(pool->FindPool("Child")->Stores(*child)) << "the nested root went back to its own pool";
    EXPECT_GE(child->GetComponent<SceneRoot>()->cleanCount, 1);
    EXPECT_EQ(part->transform().parent(), &root->transform());
    EXPECT_EQ(plain->transform().parent(), &root->transform()) << "kept whole, as a normal return keeps it";
    // The plain instance left the scene inside its composite, so its own pool must not list it as
    // well; otherwise it could be handed out while still being part of the root.
    EXPECT_EQ(pool->FindPool("Plain")->storedCount(), 0u);

    // The next use gets the composite back as it was stored, nothing rebuilt.
    EXPECT_EQ(Take("Root", Holder()), root);
    EXPECT_EQ(Take("Child", Holder()), child);
    // One build each for Root, Child and Plain. The part came from CreateObject, which the counter
    // does not see.
    EXPECT_EQ(built, 3);
}

TEST_F(PoolSceneReturnTest, InstancesUnderASurvivorReturnedOrDestroyedAreLeftAlone) {
    GameObject* survivor = engine.CreateObject("Survivor");
    engine.DontDestroyOnLoad(survivor);
    GameObject* kept = Take("Plain", &survivor->transform());
    const ObjectRef keptHandle = kept;

    GameObject* destroyedEarlier = Take("Plain", Holder());
    engine.Destroy(destroyedEarlier);
    // The frame completes the destruction, so the load meets an instance that no longer exists at
    // all, unlike destroyedNow, which is still pending then.
    Frames(1);
    GameObject* destroyedNow = Take("Plain", Holder());
    const ObjectRef destroyedNowHandle = destroyedNow;

    GameObject* returned = Take("Plain", Holder());
    pool->RecycleObj(returned);
    GameObject* reused = Take("Root", Holder());
    // Returned through its root before the load, which accounts for both cleanings counted below;
    // a third would mean that the load had processed it again.
    reused->GetComponent<SceneRoot>()->RootRecycleSelf();
    engine.Destroy(destroyedNow);  // pending until the end of the frame: the load finds it going

    engine.LoadSceneNow(kNextScene);

    EXPECT_EQ(keptHandle.Get(), kept) << "a survivor's instance keeps its handle and its place";
    EXPECT_TRUE(kept->activeInHierarchy());
    EXPECT_EQ(kept->transform().parent(), &survivor->transform());
    // Four Plain instances were taken: one stays with the survivor, two were destroyed and one was
    // returned, so exactly one is stored.
    EXPECT_EQ(pool->FindPool("Plain")->storedCount(), 1u) << "the returned one once, no destroyed one";
    EXPECT_EQ(pool->FindPool("Root")->storedCount(), 1u);
    EXPECT_EQ(reused->GetComponent<SceneRoot>()->cleanCount, 2) << "not cleaned again";
    // The pending destruction still goes through after the load. Had the object been stored, a
    // later take could have received an instance about to vanish.
    Frames(1);
    EXPECT_FALSE(destroyedNowHandle);
}

}  // namespace
}  // namespace qv::test
