/*
 * Pins down the order in which the engine calls component hooks as objects are created, switched
 * on and off, moved, built in scopes and destroyed. Probes write to the fixture's one log and Take
 * empties it, so each expected list holds just the calls since the previous Take. Outside a build
 * scope Awake and OnEnable come at once, while Start, the frame hooks and object destruction wait
 * for a tick.
 */
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core_probe.hpp"

namespace qv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LifecycleTest : public ::testing::Test, public CoreFixture {
protected:
    // One base step of time gives one FixedUpdate per frame. Tests that tick 0.001 instead reach
    // no fixed step, so their lists have no FixedUpdate.
    void Frame() { engine.Tick(Time::kBaseFixedStep); }
};

TEST_F(LifecycleTest, CallsComeInTheHostsOrder) {
    GameObject* o = Make("bird");
    EXPECT_THAT(Take(), ElementsAre("bird.Awake", "bird.OnEnable"));
    Frame();
    EXPECT_THAT(Take(), ElementsAre("bird.Start", "bird.FixedUpdate", "bird.Update", "bird.LateUpdate"));
    Frame();
    EXPECT_THAT(Take(), ElementsAre("bird.FixedUpdate", "bird.Update", "bird.LateUpdate"));
    engine.Destroy(o);
    EXPECT_THAT(Take(), IsEmpty());  // destruction waits for the end of the frame
    // The object still takes part in this whole frame; OnDisable and OnDestroy follow its
    // LateUpdate.
    Frame();
    EXPECT_THAT(Take(), ElementsAre("bird.FixedUpdate", "bird.Update", "bird.LateUpdate", "bird.OnDisable",
                                    "bird.OnDestroy"));
    Frame();
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(LifecycleTest, InactiveObjectWaitsForItsAwakeUntilActivated) {
    GameObject* o = engine.CreateObject("cage");
    // This must precede AddComponent, which would wake the probe at once on an active object.
    o->SetActive(false);
    o->AddComponent<Probe>(log);
    Frame();
    EXPECT_THAT(Take(), IsEmpty());
    o->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("cage.Awake", "cage.OnEnable"));
    Frame();
    EXPECT_THAT(Take(), ElementsAre("cage.Start", "cage.FixedUpdate", "cage.Update", "cage.LateUpdate"));
    // Destroying an object that never woke calls nothing on it.
    GameObject* sleeper = engine.CreateObject("sleeper");
    sleeper->SetActive(false);
    sleeper->AddComponent<Probe>(log);
    engine.Destroy(sleeper);
    engine.Tick(0.001);
    EXPECT_THAT(Take(), ElementsAre("cage.Update", "cage.LateUpdate"));
}

TEST_F(LifecycleTest, ActivityCascadesThroughTheHierarchy) {
    GameObject* root = Make("root");
    GameObject* child = Make("child", root);
    GameObject* off = Make("off", child);
    off->SetActive(false);
    Take();
    // "off" is already inactive, so the cascade passes it by and logs no second OnDisable for it.
    root->SetActive(false);
    EXPECT_THAT(Take(), ElementsAre("root.OnDisable", "child.OnDisable"));
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own switch is untouched by the parent's, which is what lets it come back when
    // root is switched on again.
    EXPECT_TRUE(child->activeSelf());
    Frame();
    EXPECT_THAT(Take(), IsEmpty());
    root->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("root.OnEnable", "child.OnEnable"));  // "off" stays off
    // Moving an object under an inactive parent switches it off as well.
    GameObject* holder = engine.CreateObject("holder");
    holder->SetActive(false);
    child->transform().SetParent(&holder->transform());
    EXPECT_THAT(Take(), ElementsAre("child.OnDisable"));
    // Coming back under an active parent enables the child again, but Awake is not repeated.
    child->transform().SetParent(&root->transform());
    EXPECT_THAT(Take(), ElementsAre("child.OnEnable"));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoFrameCallsAndStartsOnce) {
    GameObject* o = Make("gem");
    auto* probe = o->GetComponent<Probe>();
    Frame();
    Take();
    // OnDisable comes from this call itself; the frame that follows adds nothing to the log.
    probe->SetEnabled(false);
    Frame();
    EXPECT_THAT(Take(), ElementsAre("gem.OnDisable"));
    probe->SetEnabled(true);
    Frame();
    EXPECT_THAT(Take(), ElementsAre("gem.OnEnable", "gem.FixedUpdate", "gem.Update", "gem.LateUpdate"));
    // A component disabled before its first frame starts only once it is enabled.
    GameObject* late = engine.CreateObject("late");
    auto* lateProbe = late->AddComponent<Probe>(log);
    lateProbe->SetEnabled(false);
    // Drops the wake-up calls and the OnDisable of "late", whose Start is still owed.
    Take();
    Frame();
    EXPECT_THAT(Take(), ElementsAre("gem.FixedUpdate", "gem.Update", "gem.LateUpdate"));
    // The owed Start runs in the next frame ahead of every FixedUpdate, including that of "gem",
    // so "late" takes part in the frame from its first phase.
    lateProbe->SetEnabled(true);
    Frame();
    EXPECT_THAT(Take(), ElementsAre("late.OnEnable", "late.Start", "gem.FixedUpdate", "late.FixedUpdate",
                                    "gem.Update", "late.Update", "gem.LateUpdate", "late.LateUpdate"));
}

TEST_F(LifecycleTest, ObjectCreatedDuringAFrameWakesAtOnceAndJoinsTheNextPhase) {
    GameObject* spawner = Make("spawner");
    Frame();
    Take();
    bool spawned = false;
    spawner->GetComponent<Probe>()->onUpdate = [&] {
        // Without this guard each later frame would make another "wisp" and the second expected
        // list would not hold.
        if (spawned) return;
        spawned = true;
        Make("wisp");
    };
    // "wisp" is made during the Update phase and misses it, but its Start still runs before
    // LateUpdate, which makes LateUpdate its first frame call. FixedUpdate and Update follow a
    // frame later.
    Frame();
    EXPECT_THAT(Take(), ElementsAre("spawner.FixedUpdate", "spawner.Update", "wisp.Awake", "wisp.OnEnable",
                                    "wisp.Start", "spawner.LateUpdate", "wisp.LateUpdate"));
    Frame();
    EXPECT_THAT(Take(), ElementsAre("spawner.FixedUpdate", "wisp.FixedUpdate", "spawner.Update", "wisp.Update",
                                    "spawner.LateUpdate", "wisp.LateUpdate"));
}

TEST_F(LifecycleTest, BuildScopeHoldsCallsUntilTheOutermostScopeCloses) {
    engine.BeginBuild();
    GameObject* root = Make("root");
    engine.BeginBuild();
    GameObject* child = Make("child", root);
    // This closes the inner scope only, so the child stays asleep along with root.
    engine.EndBuild();
    EXPECT_THAT(Take(), IsEmpty());
    GameObject* hidden = Make("hidden");
    hidden->SetActive(false);
    GameObject* gone = Make("gone");
    // Destroyed before it ever woke, the object logs neither Awake nor OnDestroy.
    engine.Destroy(gone);
    engine.EndBuild();
    // Each object once, parents before children; nothing for inactive or destroyed ones.
    EXPECT_THAT(Take(), ElementsAre("root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"));
    (void)child;
}

TEST_F(LifecycleTest, ABuildStartedWhileWakingBuiltObjectsWakesItsOwnAndTheRestGoOn) {
    // Waking "c" builds "inner" (with a child) in a scope of its own; "d" is still woken after.
    engine.BeginBuild();
    GameObject* c = Make("c");
    // This hook runs while the outer EndBuild is still going through its objects, so the nested
    // scope must not disturb that walk. "inner" and "innerChild" are awake by the time the hook
    // returns.
    c->GetComponent<Probe>()->onEnable = [this] {
        engine.BeginBuild();
        GameObject* inner = Make("inner");
        Make("innerChild", inner);
        engine.EndBuild();
    };
    Make("d");
    engine.EndBuild();
    EXPECT_THAT(Take(), ElementsAre("c.Awake", "c.OnEnable", "inner.Awake", "inner.OnEnable", "innerChild.Awake",
                                    "innerChild.OnEnable", "d.Awake", "d.OnEnable"));
}

TEST_F(LifecycleTest, InstantiateBuildsATemplateBeforeWakingIt) {
    // Instantiate runs this factory with wake-up calls held back. That is why onAwake can be
    // attached after AddComponent, and why Awake already sees x = 7, a position the factory itself
    // never sets.
    engine.resources().Register("Prefabs/Gem", [this](Engine& e) {
        GameObject* o = e.CreateObject("Prefabs/Gem");
        auto* p = o->AddComponent<Probe>(log);
        p->onAwake = [o, this] { log.push_back("awake at x=" + std::to_string(int(o->transform().position().x))); };
        return o;
    });
    engine.Instantiate("Prefabs/Gem", glm::vec3(7, 0, 0), glm::quat(1, 0, 0, 0));
    EXPECT_THAT(Take(), ElementsAre("Prefabs/Gem.Awake", "awake at x=7", "Prefabs/Gem.OnEnable"));
    EXPECT_THROW(engine.Instantiate("Prefabs/Missing"), ResourceError);
    // A failed build leaves no scope open behind it.
    Make("after");
    // A scope left open would hold these calls back and the list would be empty.
    EXPECT_THAT(Take(), ElementsAre("after.Awake", "after.OnEnable"));
}

TEST_F(LifecycleTest, AwakeThatSwitchesItsObjectOffStopsTheRest) {
    GameObject* o = engine.CreateObject("shy");
    o->SetActive(false);
    // Both probes sit on one object, so labels are needed to tell their calls apart.
    auto* first = o->AddComponent<Probe>(log, "first");
    o->AddComponent<Probe>(log, "second");
    // The object goes inactive between Awake and OnEnable of the first probe, so its OnEnable is
    // skipped and the second probe is not woken at all.
    first->onAwake = [o] { o->SetActive(false); };
    o->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("first.Awake"));
}

TEST_F(LifecycleTest, DestroyingAParentTakesChildrenFirst) {
    GameObject* root = Make("root");
    Make("child", root);
    Take();
    // No frame has run yet, so both objects still get Start and their frame calls before teardown.
    // Teardown then goes child first, the reverse of the order in which they woke.
    engine.Destroy(root);
    EXPECT_TRUE(root->destroying());
    engine.Tick(0.001);
    EXPECT_THAT(Take(), ElementsAre("root.Start", "child.Start", "root.Update", "child.Update",
                                    "root.LateUpdate", "child.LateUpdate", "child.OnDisable", "child.OnDestroy",
                                    "root.OnDisable", "root.OnDestroy"));
    EXPECT_EQ(engine.ObjectCount(), 0u);
}

// Throws on each Update, so a frame containing it shows whether the calls to other components
// still come.
class Faulty : public Component {
public:
    void Update() override { throw std::runtime_error("broken update"); }
};

// Takes the late frame call only; its other hooks are the empty ones.
class LateOnly : public Component {
public:
    explicit LateOnly(std::vector<std::string>& log) : log_(log) {}
    void LateUpdate() override { log_.push_back(gameObject().name() + ".LateUpdate"); }

private:
    std::vector<std::string>& log_;
};
// Takes every call through the class it comes from.
class InheritedProbe : public Probe {
public:
    using Probe::Probe;
};

TEST_F(LifecycleTest, ComponentsLeaveTheCallsTheyKeepEmptyAndTheRestKeepTheirOrder) {
    Make("a");
    GameObject* quiet = engine.CreateObject("quiet");
    auto* lateOnly = quiet->AddComponent<LateOnly>(log);
    // This class overrides nothing itself, so its calls show that hooks inherited from Probe do
    // not pass for empty ones.
    engine.CreateObject("b")->AddComponent<InheritedProbe>(log);
    Frame();
    Take();
    EXPECT_TRUE(lateOnly->HookIsEmpty(Component::kFixedUpdate));
    EXPECT_TRUE(lateOnly->HookIsEmpty(Component::kUpdate));
    EXPECT_FALSE(lateOnly->HookIsEmpty(Component::kLateUpdate));
    // "quiet" was made between "a" and "b" and keeps that place in LateUpdate, although it is
    // absent from the other phases.
    for (int i = 0; i < 2; ++i) {
        Frame();
        EXPECT_THAT(Take(), ElementsAre("a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update", "a.LateUpdate",
                                        "quiet.LateUpdate", "b.LateUpdate"));
    }
    // Switched off and on, it takes its call again, behind those enabled before it.
    quiet->SetActive(false);
    quiet->SetActive(true);
    Frame();
    EXPECT_THAT(Take(), ElementsAre("a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update", "a.LateUpdate",
                                    "b.LateUpdate", "quiet.LateUpdate"));
}

TEST_F(LifecycleTest, ThrowingCallIsLoggedAndTheFrameGoesOn) {
    // "bad" is made before "good", so the Update of "good" shows that the phase continued past the
    // exception. The exception's text becomes lastError.
    engine.CreateObject("bad")->AddComponent<Faulty>();
    Make("good");
    Take();
    Frame();
    EXPECT_THAT(Take(), ElementsAre("good.Start", "good.FixedUpdate", "good.Update", "good.LateUpdate"));
    EXPECT_EQ(engine.errorCount(), 1);
    EXPECT_EQ(engine.lastError(), "broken update");
}

}  // namespace
}  // namespace qv::test
