#include <gmock/gmock.h>

#include "physics_fixture.hpp"

namespace qv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(PhysicsTest, TriggerPairEntersStaysAndExitsOncePerStep) {
    GameObject* wisp = Sphere("wisp", {0, 0, 0}, 1, true, true);
    Sphere("bird", {1.5f, 0, 0}, 1, false, true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("wisp enter bird", "bird enter wisp"));
    // A frame with several steps tells the pair once in each.
    engine.Tick(3 * Time::kBaseFixedStep);
    EXPECT_THAT(Take(), ElementsAre("wisp stay bird", "bird stay wisp", "wisp stay bird", "bird stay wisp",
                                    "wisp stay bird", "bird stay wisp"));
    wisp->transform().SetPosition({5, 0, 0});
    Step();
    EXPECT_THAT(Take(), ElementsAre("wisp exit bird", "bird exit wisp"));
    Step();
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(PhysicsTest, FrameWithoutAStepTellsNothing) {
    Sphere("wisp", {0, 0, 0}, 1, true, true);
    Sphere("bird", {1, 0, 0}, 1, false, false);
    engine.Tick(Time::kBaseFixedStep / 4);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(PhysicsTest, PairWithoutAnyBodyIsNeverReported) {
    GameObject* a = Sphere("a", {0, 0, 0}, 1, true, false);
    Sphere("b", {1, 0, 0}, 1, false, false);
    Sphere("c", {0, 1, 0}, 1, true, false);
    Step(2);
    EXPECT_THAT(Take(), IsEmpty());
    // A body arriving later makes its colliders count at once.
    a->AddComponent<Rigidbody>();
    Step();
    EXPECT_THAT(Take(), ElementsAre("a enter b", "b enter a", "a enter c", "c enter a"));
}

TEST_F(PhysicsTest, SolidContactBeginsOnceWithTheOtherSideAndVelocity) {
    GameObject* rock = Sphere("rock", {0, 0, 0}, 1, false, true);
    GameObject* gem = Sphere("gem", {3, 0, 0}, 1, false, false);
    rock->GetComponent<Rigidbody>()->velocity = {50, 0, 0};  // one step moves it 1 unit
    Step();
    EXPECT_THAT(Take(), ElementsAre("rock collide gem", "gem collide rock"));
    const Collision& onGem = gem->GetComponent<ContactRecorder>()->last;
    EXPECT_EQ(onGem.gameObject, rock);
    EXPECT_EQ(onGem.rigidbody, rock->GetComponent<Rigidbody>());
    EXPECT_FLOAT_EQ(onGem.relativeVelocity.x, 50);
    EXPECT_NEAR(onGem.point.x, 2, 0.05);
    EXPECT_NEAR(onGem.normal.x, 1, 1e-4);  // from the rock towards the gem
    const Collision& onRock = rock->GetComponent<ContactRecorder>()->last;
    EXPECT_FLOAT_EQ(onRock.relativeVelocity.x, -50);
    EXPECT_NEAR(onRock.normal.x, -1, 1e-4);
    rock->GetComponent<Rigidbody>()->velocity = {};
    Step(3);
    EXPECT_THAT(Take(), IsEmpty());  // solid pairs have no stay or exit
}

TEST_F(PhysicsTest, SolidPairNeedsABodyThatPhysicsMoves) {
    GameObject* a = Sphere("a", {0, 0, 0}, 1, false, true);
    Sphere("b", {1, 0, 0}, 1, false, false);
    a->GetComponent<Rigidbody>()->isKinematic = true;
    Step();
    EXPECT_THAT(Take(), IsEmpty());
    // A kinematic body still sets off triggers.
    Sphere("zone", {-1, 0, 0}, 1, true, false);
    Step();
    EXPECT_THAT(Take(), ElementsAre("a enter zone", "zone enter a"));
}

// Leaving is told once at the next step to whoever is still there, never to a destroyed object.
struct LeaveCase {
    const char* name;
    void (*leave)(Engine&, GameObject& wisp);
    Lines expected;
};

class PhysicsLeaveTest : public PhysicsTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(PhysicsLeaveTest, ExitReachesTheSurvivorOnce) {
    GameObject* wisp = Sphere("wisp", {0, 0, 0}, 1, true, true);
    Sphere("bird", {1, 0, 0}, 1, false, true);
    Step();
    Take();
    GetParam().leave(engine, *wisp);
    Step(3);
    EXPECT_EQ(Take(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Leaving, PhysicsLeaveTest,
    ::testing::Values(
        LeaveCase{"ColliderDisabled", [](Engine&, GameObject& w) { w.GetComponent<SphereCollider>()->SetEnabled(false); },
                  {"wisp exit bird", "bird exit wisp"}},
        LeaveCase{"ObjectDeactivated", [](Engine&, GameObject& w) { w.SetActive(false); }, {"bird exit wisp"}},
        LeaveCase{"ParentDeactivated",
                  [](Engine& e, GameObject& w) {
                      GameObject* holder = e.CreateObject("holder");
                      w.transform().SetParent(&holder->transform());
                      holder->SetActive(false);
                  },
                  {"bird exit wisp"}},
        // Destruction waits for the end of the frame, so that frame's step still sees the pair.
        LeaveCase{"ObjectDestroyed", [](Engine& e, GameObject& w) { e.Destroy(&w); },
                  {"bird stay wisp", "bird exit wisp"}},
        LeaveCase{"ColliderDestroyed", [](Engine& e, GameObject& w) { e.Destroy(w.GetComponent<SphereCollider>()); },
                  {"wisp stay bird", "bird stay wisp", "wisp exit bird", "bird exit wisp"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, DestroyedObjectsExitReachesTheSurvivorWhileItsColliderStillExists) {
    GameObject* wisp = Sphere("wisp", {0, 0, 0}, 1, true, true);
    Sphere("bird", {1, 0, 0}, 1, false, true);
    Step();
    Take();
    engine.Destroy(wisp);
    engine.Tick(Time::kBaseFixedStep / 4);  // no step: the object goes at the end of this frame
    EXPECT_THAT(Take(), ElementsAre("bird exit wisp"));
    Step(2);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(PhysicsTest, SwitchedOffAndOnWithinAFrameExitsThenEntersAgain) {
    GameObject* wisp = Sphere("wisp", {0, 0, 0}, 1, true, true);
    Sphere("bird", {1, 0, 0}, 1, false, true);
    Step();
    Take();
    wisp->SetActive(false);
    wisp->SetActive(true);
    Step();
    // Back on, the wisp's collider is a newcomer and is told after the bird.
    EXPECT_THAT(Take(), ElementsAre("wisp exit bird", "bird exit wisp", "bird enter wisp", "wisp enter bird"));
}

// Switched off, a collider meets nothing and no ray until it is back; back on, it meets what it
// overlaps where it is then, at once, whether it moved while off or not.
TEST_F(PhysicsTest, SwitchedOffColliderMeetsNothingUntilBackThenEntersAgain) {
    GameObject* wisp = Sphere("wisp", {0, 0, 0}, 1, true, true);
    GameObject* bird = Sphere("bird", {1, 0, 0}, 1, false, true);
    auto* collider = wisp->GetComponent<SphereCollider>();
    RaycastHit hit;
    const auto rayHitsWisp = [&] { return world.Raycast({-0.8f, -5, 0}, {0, 1, 0}, 100, ~0u, hit); };
    Step();
    Take();
    collider->SetEnabled(false);
    Step();
    EXPECT_THAT(Take(), ElementsAre("wisp exit bird", "bird exit wisp"));
    bird->transform().SetPosition({0.5f, 0, 0});
    Step(3);
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_FALSE(rayHitsWisp());
    EXPECT_EQ(world.colliderCount(), 1u);

    collider->SetEnabled(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("bird enter wisp", "wisp enter bird"));
    EXPECT_TRUE(rayHitsWisp());

    collider->SetEnabled(false);
    wisp->transform().SetPosition({20, 0, 0});
    collider->SetEnabled(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("bird exit wisp", "wisp exit bird"));
    collider->SetEnabled(false);
    wisp->transform().SetPosition({0, 0, 0});
    Step();
    collider->SetEnabled(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("bird enter wisp", "wisp enter bird"));

    // Destroyed while switched off: it is gone from the world and nobody hears of it again.
    collider->SetEnabled(false);
    Step();
    Take();
    engine.Destroy(wisp);
    Step(2);
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_FALSE(rayHitsWisp());
    EXPECT_EQ(world.colliderCount(), 1u);

    // Switched off and destroyed before a step has dropped its pairs.
    GameObject* gem = Sphere("gem", {0.5f, 0, 0}, 1, true, true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("bird enter gem", "gem enter bird"));
    gem->SetActive(false);
    engine.Destroy(gem);
    Step(2);
    EXPECT_THAT(Take(), ElementsAre("bird exit gem"));
    EXPECT_EQ(world.colliderCount(), 1u);
}

TEST_F(PhysicsTest, SceneUnloadTellsNobody) {
    std::vector<std::string>* logp = &log;
    engine.RegisterScene(1, "sky", [logp](Engine& e) {
        GameObject* o = e.CreateObject("cloud");
        o->AddComponent<ContactRecorder>(*logp);
        o->AddComponent<SphereCollider>()->isTrigger = true;
    });
    engine.RegisterScene(2, "menu", [](Engine&) {});
    engine.LoadSceneNow(1);
    GameObject* bird = Sphere("bird", {0.5f, 0, 0}, 1, false, true);
    engine.DontDestroyOnLoad(bird);
    Step();
    EXPECT_THAT(Take(), ElementsAre("cloud enter bird", "bird enter cloud"));
    engine.LoadScene(2);  // at the end of the next frame, after its step
    Step(3);
    EXPECT_THAT(Take(), ElementsAre("cloud stay bird", "bird stay cloud"));
}

// A call that switches the other side off mid-delivery: that side hears nothing more this step,
// and the pair's exit follows once.
class Deactivator : public Component {
public:
    void OnTriggerEnter(Collider& other) override { other.gameObject().SetActive(false); }
};

TEST_F(PhysicsTest, CallThatSwitchesTheOtherSideOffIsSafe) {
    GameObject* bird = Sphere("bird", {0, 0, 0}, 1, false, true);
    bird->AddComponent<Deactivator>();
    Sphere("gem1", {1, 0, 0}, 1, true, false);
    Sphere("gem2", {0, 1, 0}, 1, true, false);
    Step();
    EXPECT_THAT(Take(), ElementsAre("bird enter gem1", "bird enter gem2"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("bird exit gem1", "bird exit gem2"));
    Step();
    EXPECT_THAT(Take(), IsEmpty());
}

// Takes no contact call at all.
class Deaf : public Component {};

// A component with no use for contacts is passed over; the others on its object still hear every
// step, and an object switched off hears nothing, whatever comes first on it.
TEST_F(PhysicsTest, ComponentsThatTakeNoContactCallsArePassedOverAndTheRestHear) {
    GameObject* bird = engine.CreateObject("bird");
    auto* deaf = bird->AddComponent<Deaf>();
    bird->AddComponent<ContactRecorder>(log);
    bird->AddComponent<Rigidbody>();
    bird->AddComponent<SphereCollider>()->isTrigger = true;
    Sphere("gem", {0.5f, 0, 0}, 1, true, false);
    Step(3);
    EXPECT_THAT(Take(), ElementsAre("bird enter gem", "gem enter bird", "bird stay gem", "gem stay bird",
                                    "bird stay gem", "gem stay bird"));
    EXPECT_TRUE(deaf->HookIsEmpty(Component::kTriggerStay));
    bird->SetActive(false);
    Step();
    EXPECT_THAT(Take(), ElementsAre("gem exit bird"));
}

class Thrower : public Component {
public:
    void OnTriggerEnter(Collider&) override { throw std::runtime_error("boom"); }
};

TEST_F(PhysicsTest, ThrowingContactCallIsCountedAndOthersStillHear) {
    GameObject* bird = Sphere("bird", {0, 0, 0}, 1, false, true);
    bird->AddComponent<Thrower>();
    Sphere("gem", {1, 0, 0}, 1, true, false);
    Step();
    EXPECT_THAT(Take(), ElementsAre("bird enter gem", "gem enter bird"));
    EXPECT_EQ(engine.errorCount(), 1);
    EXPECT_EQ(engine.lastError(), "boom");
}

TEST_F(PhysicsTest, BodyOnAParentHearsItsChildrensContacts) {
    GameObject* bird = engine.CreateObject("bird");
    bird->AddComponent<ContactRecorder>(log);
    bird->AddComponent<Rigidbody>();
    GameObject* wing = engine.CreateObject("wing", &bird->transform());
    wing->AddComponent<ContactRecorder>(log);
    wing->AddComponent<SphereCollider>();
    wing->GetComponent<SphereCollider>()->radius = 0.5f;
    GameObject* tail = engine.CreateObject("tail", &bird->transform());
    tail->transform().SetLocalPosition({-0.6f, 0, 0});
    auto* tailCollider = tail->AddComponent<SphereCollider>();  // overlaps the wing: same body, no pair
    tailCollider->isTrigger = true;
    tailCollider->radius = 0.5f;
    Sphere("gem", {0.8f, 0, 0}, 0.5f, true, false);
    Step();
    EXPECT_THAT(Take(), ElementsAre("wing enter gem", "bird enter gem", "gem enter wing"));
    EXPECT_EQ(wing->GetComponent<SphereCollider>()->attachedRigidbody(), bird->GetComponent<Rigidbody>());
}

TEST_F(PhysicsTest, ColliderMovedToAnotherParentFollowsItsNewBody) {
    GameObject* bird = engine.CreateObject("bird");
    bird->AddComponent<Rigidbody>();
    GameObject* nest = engine.CreateObject("nest");
    GameObject* feather = engine.CreateObject("feather", &bird->transform());
    feather->AddComponent<ContactRecorder>(log);
    feather->AddComponent<SphereCollider>();
    Sphere("cloud", {0.5f, 0, 0}, 1, true, false);
    Step();
    EXPECT_THAT(Take(), ElementsAre("feather enter cloud", "cloud enter feather"));
    feather->transform().SetParent(&nest->transform());  // no body up this chain
    Step();
    EXPECT_THAT(Take(), ElementsAre("feather exit cloud", "cloud exit feather"));
    EXPECT_EQ(feather->GetComponent<SphereCollider>()->attachedRigidbody(), nullptr);
}

// Spawns a new trigger the first time it is touched, while contacts are being delivered.
class Spawner : public Component {
public:
    explicit Spawner(std::vector<std::string>& log) : log_(log) {}
    void OnTriggerEnter(Collider&) override {
        if (spawned_) return;
        spawned_ = true;
        GameObject* o = gameObject().engine().CreateObject("spark");
        o->AddComponent<ContactRecorder>(log_);
        o->AddComponent<SphereCollider>()->isTrigger = true;
    }

private:
    std::vector<std::string>& log_;
    bool spawned_ = false;
};

TEST_F(PhysicsTest, ColliderMadeDuringDeliveryJoinsFromTheNextStep) {
    GameObject* bird = Sphere("bird", {0, 0, 0}, 1, false, true);
    bird->AddComponent<Spawner>(log);
    Sphere("gem", {1, 0, 0}, 1, true, false);
    Step();
    EXPECT_THAT(Take(), ElementsAre("bird enter gem", "gem enter bird"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("bird stay gem", "gem stay bird", "bird enter spark", "spark enter bird"));
}

TEST_F(PhysicsTest, DisabledComponentsDoNotHear) {
    GameObject* bird = Sphere("bird", {0, 0, 0}, 1, false, true);
    bird->GetComponent<ContactRecorder>()->SetEnabled(false);
    Sphere("gem", {1, 0, 0}, 1, true, false);
    Step();
    EXPECT_THAT(Take(), ElementsAre("gem enter bird"));
}

TEST_F(PhysicsTest, LayerMatrixSeparatesLayers) {
    GameObject* bird = Sphere("bird", {0, 0, 0}, 1, false, true);
    GameObject* gem = Sphere("gem", {1, 0, 0}, 1, true, false);
    bird->SetLayer(8);
    gem->SetLayer(9);
    world.SetLayerCollision(9, 8, false);
    EXPECT_FALSE(world.GetLayerCollision(8, 9));
    Step();
    EXPECT_THAT(Take(), IsEmpty());
    world.SetLayerCollision(8, 9, true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("bird enter gem", "gem enter bird"));
    // A layer change under way ends the pair as a leaving would.
    world.SetLayerCollision(8, 9, false);
    Step();
    EXPECT_THAT(Take(), ElementsAre("bird exit gem", "gem exit bird"));
    // So does the object's own layer, both ways.
    bird->SetLayer(3);
    Step();
    EXPECT_THAT(Take(), ElementsAre("bird enter gem", "gem enter bird"));
    bird->SetLayer(8);
    Step();
    EXPECT_THAT(Take(), ElementsAre("bird exit gem", "gem exit bird"));
    EXPECT_THROW(world.SetLayerCollision(32, 0, false), std::out_of_range);
    EXPECT_THROW(world.SetLayerCollision(0, -1, false), std::out_of_range);
}

TEST_F(PhysicsTest, ObjectOnALayerOutsideTheRangeTouchesNothing) {
    GameObject* bird = Sphere("bird", {0, 0, 0}, 1, false, true);
    Sphere("gem", {1, 0, 0}, 1, true, false);
    bird->SetLayer(40);
    Step();
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(PhysicsTest, ResizingAndWorldScaleAreFollowed) {
    GameObject* bird = Sphere("bird", {0, 0, 0}, 1, false, true);
    GameObject* gem = Sphere("gem", {3, 0, 0}, 1, true, false);
    Step();
    EXPECT_THAT(Take(), IsEmpty());
    gem->GetComponent<SphereCollider>()->radius = 2.5f;
    Step();
    EXPECT_THAT(Take(), ElementsAre("bird enter gem", "gem enter bird"));
    gem->GetComponent<SphereCollider>()->radius = 1;
    Step();
    EXPECT_THAT(Take(), ElementsAre("bird exit gem", "gem exit bird"));
    // Scale on a parent counts: the largest axis scales a sphere.
    GameObject* holder = engine.CreateObject("holder");
    holder->transform().SetLocalScale({1, 3, 1});
    gem->transform().SetParent(&holder->transform(), false);
    Step();
    EXPECT_THAT(Take(), ElementsAre("bird enter gem", "gem enter bird"));
    (void)bird;
}

TEST_F(PhysicsTest, BoxFollowsSizeRotationAndCenter) {
    GameObject* bird = Sphere("bird", {0, 0, 0}, 0.5f, false, true);
    GameObject* wall = engine.CreateObject("wall");
    wall->AddComponent<ContactRecorder>(log);
    auto* box = wall->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = {4, 0.2f, 0.2f};
    wall->transform().SetPosition({0, 1.5f, 0});
    Step();
    EXPECT_THAT(Take(), IsEmpty());
    // Turned a quarter about z, the long side reaches the bird.
    wall->transform().SetEulerAngles({0, 0, 90});
    Step();
    EXPECT_THAT(Take(), ElementsAre("bird enter wall", "wall enter bird"));
    wall->transform().SetEulerAngles({0, 0, 0});
    box->center = {0, -1.2f, 0};
    Step();
    EXPECT_THAT(Take(), ElementsAre("bird stay wall", "wall stay bird"));
    box->size = {4, 0.2f, 0.05f};
    wall->transform().SetLocalScale({1, 1, 0.5f});
    box->center = {0, -1.2f, 2};  // scaled by the object: 1 unit up, out of reach
    Step();
    EXPECT_THAT(Take(), ElementsAre("bird exit wall", "wall exit bird"));
    (void)bird;
}

TEST_F(PhysicsTest, TriggerFlagChangeEndsOneKindOfPairAndBeginsTheOther) {
    GameObject* bird = Sphere("bird", {0, 0, 0}, 1, false, true);
    GameObject* gem = Sphere("gem", {1, 0, 0}, 1, true, false);
    Step();
    EXPECT_THAT(Take(), ElementsAre("bird enter gem", "gem enter bird"));
    gem->GetComponent<SphereCollider>()->isTrigger = false;
    Step();
    EXPECT_THAT(Take(), ElementsAre("bird exit gem", "gem exit bird", "bird collide gem", "gem collide bird"));
    (void)bird;
}

}  // namespace
}  // namespace qv::test
