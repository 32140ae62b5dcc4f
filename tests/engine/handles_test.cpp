/*
 * Checks that handles to objects and components read null, rather than dangle, once their target
 * is destroyed or reissued, and that the current engine follows engine lifetimes. An id pairs a
 * slot index with a generation, so a slot can serve a new object while old ids stop resolving.
 * Destroyed objects go at the end of a tick, whereas a destroyed component and a reissued object
 * lose their old handles at once.
 */
#include <gtest/gtest.h>

#include "core_probe.hpp"

namespace qv::test {
namespace {

class HandlesTest : public ::testing::Test, public CoreFixture {};

TEST_F(HandlesTest, HandleReadsNullOnceItsObjectIsDestroyed) {
    GameObject* parent = Make("parent");
    GameObject* child = Make("child", parent);
    ObjectRef parentRef = parent;
    ObjectRef childRef = child;
    Ref<Probe> probe = child->GetComponent<Probe>();
    // Only the parent is named, but the child and its probe go with it, so all three handles must
    // turn null.
    engine.Destroy(parent);
    EXPECT_EQ(parentRef.Get(), parent);  // still there until the frame ends
    engine.Tick(0.02);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(probe.Get(), nullptr);
    EXPECT_EQ(engine.Resolve(parentRef.Id()), nullptr);
}

TEST_F(HandlesTest, ReusedSlotNeverAnswersAnOldHandle) {
    GameObject* first = Make("first");
    const ObjectId oldId = first->id();
    ObjectRef old = first;
    engine.Destroy(first);
    engine.Tick(0.02);
    GameObject* second = Make("second");
    ASSERT_EQ(second->id().index, oldId.index);  // the slot is reused...
    EXPECT_NE(second->id().generation, oldId.generation);
    EXPECT_EQ(old.Get(), nullptr);  // ...but not through the old handle
    EXPECT_EQ(ObjectRef(second).Get(), second);
}

TEST_F(HandlesTest, ReissuedObjectIsNotReachedThroughOldHandles) {
    GameObject* pooled = Make("Prefabs/Gem");
    ObjectRef before = pooled;
    Ref<Probe> probeBefore = pooled->GetComponent<Probe>();
    // The object keeps its address and components and only its identity changes, so handles taken
    // afterwards work while earlier ones do not.
    engine.Reissue(*pooled);
    EXPECT_EQ(before.Get(), nullptr);
    EXPECT_EQ(probeBefore.Get(), nullptr);
    EXPECT_EQ(ObjectRef(pooled).Get(), pooled);
    EXPECT_EQ(Ref<Probe>(pooled->GetComponent<Probe>()).Get(), pooled->GetComponent<Probe>());
    EXPECT_EQ(engine.Resolve(pooled->id()), pooled);
}

TEST_F(HandlesTest, ComponentHandleReadsNullOnceTheComponentGoes) {
    GameObject* o = Make("bird");
    Probe* probe = o->GetComponent<Probe>();
    Ref<Probe> ref = probe;
    engine.Destroy(probe);
    EXPECT_EQ(o->GetComponent<Probe>(), nullptr);  // detached at once
    EXPECT_EQ(ref.Get(), nullptr);
    engine.Tick(0.02);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_TRUE(ObjectRef(o));
    EXPECT_TRUE(o->components().empty());
}

TEST_F(HandlesTest, DefaultHandlesAreNull) {
    ObjectRef none;
    Ref<Probe> noProbe;
    EXPECT_FALSE(none);
    EXPECT_FALSE(noProbe);
    EXPECT_EQ(engine.Resolve(ObjectId{}), nullptr);
    // No object exists in this test, so index 12345 must give null rather than a read past the
    // slots.
    EXPECT_EQ(engine.Resolve(ObjectId{12345, 1}), nullptr);
}

}  // namespace
}  // namespace qv::test

namespace qv::test {
namespace {

TEST(EngineLifetime, EnginesMayEndInAnyOrderWithoutLeavingADanglingCurrent) {
    auto first = std::make_unique<Engine>();
    auto second = std::make_unique<Engine>();  // a restart builds the new engine before the old one goes
    EXPECT_EQ(&Engine::Current(), second.get());
    // Building second made it current, so ending first must leave that untouched.
    first.reset();
    EXPECT_EQ(&Engine::Current(), second.get());
    auto third = std::make_unique<Engine>();
    // The current engine ends here while second still lives, so the role falls back to second.
    third.reset();
    EXPECT_EQ(Engine::CurrentOrNull(), second.get());
    second.reset();
    EXPECT_EQ(Engine::CurrentOrNull(), nullptr);
    EXPECT_THROW(Engine::Current(), std::logic_error);
}

}  // namespace
}  // namespace qv::test
