#include <string>
#include <vector>

#include "game/frame/game_util.hpp"
#include "game/frame/recycle_root.hpp"
#include "game/frame/recycling_helpers.hpp"
#include "pool_fixture.hpp"

namespace qv::test {
namespace {

std::vector<std::string> returned;  // names of the objects as they are switched off, in order
int cleaned = 0;

// A recycle root that notes when its object is switched off (which is when the pool takes it).
struct NotingRoot : RecursiveRecycleGoRoot {
    std::string label;
    int cleanCount = 0;
    void CleanSelf() override { ++cleanCount; }
    void OnDisable() override {
        RecursiveRecycleGoRoot::OnDisable();
        returned.push_back(label);
    }
};

// A plain cleanable part.
struct CleanablePart : Component, ICleanable {
    void CleanSelf() override { ++cleaned; }
};

// A cleanable part whose clean-up moves another object elsewhere while the walk is under way.
struct MovingPart : Component, ICleanable {
    Transform* moved = nullptr;
    Transform* to = nullptr;
    void CleanSelf() override {
        if (moved) moved->SetParent(to);
    }
};

class RecycleRootTest : public PoolFixture {
protected:
    RecycleRootTest() {
        returned.clear();
        cleaned = 0;
        for (const char* path : {"Root", "Child", "Grandchild"}) RegisterTemplate<NotingRoot>(path);
    }
    GameObject* Take(const char* path, const std::string& label, Transform* parent = nullptr) {
        GameObject* o = parent ? pool->GetObjLocal(parent, {}, path) : pool->GetObj(path, {});
        o->GetComponent<NotingRoot>()->label = label;
        return o;
    }
};

TEST_F(RecycleRootTest, NestedRootsGoBackToTheirOwnPoolsChildrenFirst) {
    GameObject* root = Take("Root", "root");
    GameObject* first = Take("Child", "first", &root->transform());
    Take("Grandchild", "grand", &first->transform());
    GameObject* second = Take("Child", "second", &root->transform());

    root->GetComponent<NotingRoot>()->RootRecycleSelf();

    EXPECT_EQ(returned, (std::vector<std::string>{"grand", "first", "second", "root"}));
    EXPECT_TRUE(pool->FindPool("Root")->Stores(*root));
    EXPECT_EQ(pool->FindPool("Child")->storedCount(), 2u);
    EXPECT_EQ(pool->FindPool("Grandchild")->storedCount(), 1u);
    EXPECT_EQ(root->transform().childCount(), 0u);
    EXPECT_EQ(second->transform().parent()->gameObject().name(), "pool-Child");
}

TEST_F(RecycleRootTest, WideDeepCompositeGoesBackWholeEachPartOnceThoughCleanUpMovesASibling) {
    // Wide and deep enough that the nested returns outgrow the walk's reused storage midway.
    constexpr int kChildren = 40;
    GameObject* holder = engine.CreateObject("ObjectHolder");
    GameObject* root = Take("Root", "root");
    GameObject* mover = engine.CreateObject("mover", &root->transform());
    auto* moving = mover->AddComponent<MovingPart>();
    std::vector<std::string> expected;
    GameObject* last = nullptr;
    for (int i = 0; i < kChildren; ++i) {
        last = Take("Child", "c" + std::to_string(i), &root->transform());
        Take("Grandchild", "g" + std::to_string(i), &last->transform());
        expected.push_back("g" + std::to_string(i));
        expected.push_back("c" + std::to_string(i));
    }
    expected.push_back("root");
    // Cleaned before any root is returned, the part takes the last child out of the composite.
    moving->moved = &last->transform();
    moving->to = &holder->transform();

    for (int use = 0; use < 2; ++use) {
        returned.clear();
        root->GetComponent<NotingRoot>()->RootRecycleSelf();
        EXPECT_EQ(returned, expected) << "use " << use;
        EXPECT_EQ(pool->FindPool("Child")->storedCount(), size_t(kChildren));
        EXPECT_EQ(pool->FindPool("Grandchild")->storedCount(), size_t(kChildren));
        EXPECT_EQ(root->transform().childCount(), 1u) << "only the plain part stays with the composite";
        EXPECT_EQ(holder->transform().childCount(), 0u);
        if (use == 1) break;
        // The same composite again from the pools: the walk's storage is reused, nothing left over.
        ASSERT_EQ(Take("Root", "root"), root);
        for (int i = 0; i < kChildren; ++i) {
            last = Take("Child", "c" + std::to_string(i), &root->transform());
            Take("Grandchild", "g" + std::to_string(i), &last->transform());
        }
        moving->moved = &last->transform();
    }
}

TEST_F(RecycleRootTest, CleaningDescendsOnlyThroughCleanableChildren) {
    GameObject* root = Take("Root", "root");
    root->AddComponent<CleanablePart>();
    auto* owner = root->AddComponent<OwnerHolder>();
    owner->SetOwner(managers);

    GameObject* cleanableChild = engine.CreateObject("part", &root->transform());
    cleanableChild->AddComponent<CleanablePart>();
    Take("Child", "below-cleanable", &cleanableChild->transform());

    GameObject* plainChild = engine.CreateObject("plain", &root->transform());
    GameObject* hidden = Take("Child", "below-plain", &plainChild->transform());
    hidden->AddComponent<CleanablePart>();

    root->GetComponent<NotingRoot>()->RootRecycleSelf();

    EXPECT_EQ(cleaned, 2) << "the root's own part and the cleanable child, not the one below the plain child";
    EXPECT_EQ(owner->GetOwner(), nullptr);
    // The root below a plain child stays where it is and goes into the pool with the whole
    // (switched off after it, as a part of it).
    EXPECT_EQ(hidden->transform().parent(), &plainChild->transform());
    EXPECT_EQ(returned, (std::vector<std::string>{"below-cleanable", "root", "below-plain"}));
}

TEST_F(RecycleRootTest, ObjectHolderCleanReturnsItsRootsAndKeepsOtherChildren) {
    GameObject* holder = engine.CreateObject("ObjectHolder");
    GameObject* a = Take("Root", "a", &holder->transform());
    GameObject* b = Take("Child", "b", &holder->transform());
    GameObject* scenery = engine.CreateObject("scenery", &holder->transform());

    ObjectHolder::Clean(holder);

    EXPECT_EQ(returned, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(pool->FindPool("Root")->Stores(*a));
    EXPECT_TRUE(pool->FindPool("Child")->Stores(*b));
    EXPECT_EQ(scenery->transform().parent(), &holder->transform());
}

TEST_F(RecycleRootTest, AsyncRecycleReturnsOneFrameLaterAndOnlyOnce) {
    GameObject* root = Take("Root", "root");
    auto* noting = root->GetComponent<NotingRoot>();
    noting->AsyncRecycleSelf();
    EXPECT_TRUE(returned.empty());
    Frames(1);
    EXPECT_EQ(returned, (std::vector<std::string>{"root"}));

    // Returned by someone else before the frame is up: the late step finds nothing to do and
    // does not touch the next use.
    GameObject* again = Take("Root", "again");
    ASSERT_EQ(again, root);
    noting->AsyncRecycleSelf();
    noting->RootRecycleSelf();
    GameObject* next = Take("Root", "next");
    Frames(2);
    EXPECT_TRUE(next->activeSelf());
    EXPECT_EQ(returned, (std::vector<std::string>{"root", "again"}));
}

TEST_F(RecycleRootTest, FarCleanReturnsItsCompositeOnlyOnCheckFramesAndWhenFarAcross) {
    engine.CreateObject("Player");
    GameObject* root = Take("Root", "root");
    root->AddComponent<FarClean>();
    Frames(1);  // start
    root->transform().SetPosition({0, 0, 5000});  // high above counts for nothing
    GameUtil::frameCnt = 10;
    Frames(1);
    EXPECT_TRUE(returned.empty());

    root->transform().SetPosition({2001, 0, 0});
    GameUtil::frameCnt = 11;
    Frames(1);
    EXPECT_TRUE(returned.empty()) << "checked only every tenth frame";
    GameUtil::frameCnt = 20;
    Frames(1);
    EXPECT_EQ(returned, (std::vector<std::string>{"root"}));
}

}  // namespace
}  // namespace qv::test
