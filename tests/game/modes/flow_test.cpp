/*
 * Exercises the wind flows from three sides: how a flow's detector picks the target its mover
 * heads for, how a flow zone pushes the bird, and how flows are spawned and expire. Most tests
 * take markers, zones and flows from the object pool, let frames run so that contacts and
 * component updates happen, then read the target, velocity or timers. Where a single detector kind
 * is wanted, the tail and eye are built by hand and the zone is put straight into the eye's list.
 */
#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "engine/core/time.hpp"
#include "engine/render/trail_renderer.hpp"
#include "game/frame/count_down_effects.hpp"
#include "game/frame/tag_constant.hpp"
#include "flow_fixture.hpp"
#include "game/modes/flow/flow_detectors.hpp"
#include "game/modes/flow/flow_direct.hpp"
#include "game/modes/flow/flow_generators.hpp"

namespace qv::test {
namespace {

// The bird is put aside, near enough that the markers are not cleaned away as far, so it
// touches no flow unless a test says so.
class FlowSteerTest : public FlowTest {
protected:
    FlowSteerTest() { bird->transform().SetPosition({300, 0, 0}); }
    // A flow that nothing drives: it stays where it is, its eye still choosing.
    GameObject* StillFlow(glm::vec3 at) {
        GameObject* flow = Flow(at);
        MoveOf(flow)->SetEnabled(false);
        return flow;
    }
};

// The flow starts turned 70 degrees off north and has three seconds to come round. A sideways
// share of at most 0.05 of the speed means a heading within about 3 degrees of north.
TEST_F(FlowSteerTest, AForwardDetectorWithNoMarkersHeadsStraightNorth) {
    GameObject* flow = Flow({0, 0, 0});
    flow->transform().SetRotation(glm::angleAxis(glm::radians(70.0f), glm::vec3(0, 0, 1)));
    Seconds(3);
    EXPECT_EQ(MoveOf(flow)->target.Get(), FlowPos::FarAway());
    const glm::vec3 v = flow->GetComponent<Rigidbody>()->velocity;
    EXPECT_GT(v.y, 0);
    EXPECT_NEAR(v.x / glm::length(v), 0, 0.05);
}

// The distances from the flow are 35, about 26.9 (the root of 10² + 25²) and 10. The marker at 10
// would win on distance alone, so the result shows both the lower limit and the choice of the
// nearest beyond it.
TEST_F(FlowSteerTest, TheNearestMarkerAheadLeadsAndOneTooCloseIsPassed) {
    GameObject* far = Take(PrefabPath::flowPos, {0, 35, 0});
    GameObject* near = Take(PrefabPath::flowPos, {10, 25, 0});
    GameObject* tooClose = Take(PrefabPath::flowPos, {0, 10, 0});
    GameObject* flow = Flow({0, 0, 0});
    Frames(2);
    auto* eye = flow->GetComponentInChildren<FlowPosDetector>();
    EXPECT_EQ(eye->Search(), near);
    EXPECT_EQ(MoveOf(flow)->target.Get(), near);
    (void)far;
    (void)tooClose;
}

// What the bird's parts meet, by tag.
class TouchLog : public Component {
public:
    std::vector<std::string> tags;
    void OnTriggerEnter(Collider& other) override { tags.push_back(other.gameObject().tag()); }
};

// The marker is laid right on the bird, so any contact between the two would be logged. The bird
// then leaves, and a flow made afterwards must still find the marker that was there first.
TEST_F(FlowTest, AMarkerPlacedBeforeAnyFlowMeetsOnlyTheFlowsEyes) {
    auto* log = bird->AddComponent<TouchLog>();
    bird->transform().SetPosition({0, 25, 0});
    GameObject* marker = Take(PrefabPath::flowPos, {0, 25, 0});
    Frames(2);
    // The message after << is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(log->tags.empty()) << log->tags.front();
    bird->transform().SetPosition({300, 0, 0});
    GameObject* flow = Flow({0, 0, 0});
    Frames(2);
    EXPECT_EQ(MoveOf(flow)->target.Get(), marker);
}

// The time of taking serves as the witness: unchanged after 0.9 s, it shows the zone is held and
// not taken anew each frame, and a jump of more than a second shows it was released and taken
// again.
TEST_F(FlowSteerTest, AnExactZoneOverridesTheSearchForOneSecondAtATime) {
    GameObject* zone = Take(kExactZone, {20, 0, 0});
    GameObject* flow = StillFlow({0, 0, 0});
    Frames(2);
    auto* eye = flow->GetComponentInChildren<FlowPosDetector>();
    EXPECT_EQ(MoveOf(flow)->target.Get(), zone);
    const double first = eye->lastExactTargetTime;
    Seconds(0.9);
    EXPECT_EQ(eye->lastExactTargetTime, first);
    Seconds(0.3);  // past the second: cleared, and taken again while the flow stays
    EXPECT_GT(eye->lastExactTargetTime, first + 1);
    EXPECT_EQ(eye->ExactTarget.Get(), zone);

    zone->SetActive(false);
    // A zone already taken may be held for up to a second after it goes inactive, so the wait has
    // to outlast that hold.
    Seconds(1.2);
    EXPECT_EQ(eye->ExactTarget.Get(), nullptr);
    EXPECT_EQ(MoveOf(flow)->target.Get(), FlowPos::FarAway());
}

// The tail sits at the origin, so the zones lie 150 and 250 south of it, one on each side of the
// limit of 200.
TEST_F(FlowSteerTest, ABackwardDetectorKeepsItsTargetUntilAZoneLiesTwoHundredBehind) {
    engine.BeginBuild();
    GameObject* tail = engine.CreateObject("tail");
    tail->AddComponent<Rigidbody>()->isKinematic = true;
    tail->AddComponent<FlowMove>();
    GameObject* eyeObject = engine.CreateObject("eye", &tail->transform());
    auto* eye = eyeObject->AddComponent<FlowPosDetectorBackWard>();
    engine.EndBuild();
    GameObject* present = engine.CreateObject("present");
    auto* move = tail->GetComponent<FlowMove>();
    move->SetTarget(present);
    // Putting the zone in the list by hand stands in for the eye's contact with it, so the test
    // depends only on how the detector judges what it has met.
    GameObject* near = Take(kExactZone, {0, -150, 0});
    eye->poses.emplace_back(near);
    Seconds(3.5);
    EXPECT_EQ(move->target.Get(), present);
    EXPECT_TRUE(eye->poses.empty());  // not far enough behind: dropped

    GameObject* behind = Take(kExactZone, {0, -250, 0});
    eye->poses.emplace_back(behind);
    Seconds(3.5);
    EXPECT_EQ(move->target.Get(), behind);
}

TEST_F(FlowSteerTest, AWanderingDetectorTakesAnyZoneItMet) {
    engine.BeginBuild();
    GameObject* tail = engine.CreateObject("tail");
    tail->AddComponent<Rigidbody>()->isKinematic = true;
    tail->AddComponent<FlowMove>();
    auto* eye = engine.CreateObject("eye", &tail->transform())->AddComponent<FlowPosDetectorDisturb>();
    engine.EndBuild();
    GameObject* ahead = Take(kExactZone, {0, 100, 0});
    eye->poses.emplace_back(ahead);
    Seconds(3.5);
    EXPECT_EQ(tail->GetComponent<FlowMove>()->target.Get(), ahead);
}

TEST_F(FlowTest, InsideAFlowZoneTheBirdIsPushedByThreeTenthsOfTheWind) {
    controller->SetEnabled(false);  // nothing else sets the bird's velocity
    // Without drag, the wind's push is the only thing that changes the velocity measured below.
    body->drag = 0;
    body->velocity = glm::vec3(0);
    engine.BeginBuild();
    GameObject* wind = engine.CreateObject("wind");
    auto* windBody = wind->AddComponent<Rigidbody>();
    windBody->isKinematic = true;
    windBody->velocity = {0, 20, 0};
    GameObject* zone = engine.CreateObject("Zone", &wind->transform());
    zone->SetTag(std::string(TagConstant::FlowZone));
    zone->AddComponent<SphereCollider>()->isTrigger = true;
    zone->GetComponent<SphereCollider>()->radius = 50;
    auto* boostZone = zone->AddComponent<FlowBoostZone>();
    engine.EndBuild();
    EXPECT_EQ(boostZone->GetVelocity(), glm::vec3(0, 20, 0));
    Frames(3);  // the contact begins
    // Measured once the contact exists, so the difference covers steady pushing only. Each step
    // adds 0.3 × 20 × 0.02 = 0.12 and five add 0.6; the tolerance of 0.13 allows for one step more
    // or less.
    const glm::vec3 before = body->velocity;
    Frames(3);  // five physics steps of 0.02 s
    EXPECT_TRUE(receiver->InFlowZone());
    // 0.3 × 20 per second on a body of mass 1, within one step's worth.
    EXPECT_NEAR(body->velocity.y - before.y, OutForceReceiver::kZonePush * 20 * 0.1f, 0.13);
    EXPECT_NEAR(body->velocity.x, 0, 1e-5);
}

// The fixture puts the start at x = 0, so 199 and 201 fall on either side of the limit.
TEST_F(FlowTest, ZenDirectSendsNoFlowWithinTwoHundredOfTheStartColumn) {
    GameObject* target = engine.CreateObject("ZenTargetObj");
    target->transform().SetPosition({0, 0, 7});
    auto* guide = engine.CreateObject("guide")->AddComponent<ZenDirect>();
    bird->transform().SetPosition({199, 40, 0});
    guide->Direct();
    EXPECT_EQ(Live(PrefabPath::flowTail) + Live(PrefabPath::flowTailBoost), 0);

    bird->transform().SetPosition({201, 40, 0});
    guide->Direct();
    // Either kind of tail may be sent, so the two counts are added.
    EXPECT_EQ(Live(PrefabPath::flowTail) + Live(PrefabPath::flowTailBoost), 1);
    // The target goes 800 north of the bird, 40 + 800 = 840, on the start column and not at the
    // bird's x of 201, and keeps its own depth of 7.
    EXPECT_EQ(target->transform().position(), glm::vec3(0, 840, 7));
}

// Only whole stretches of 250 count: -999 gives 3, and -1000 gives 4. At -1e6 the division would
// give 4000, which the cap brings down to 20.
TEST(GamePlayDirectFlows, NoneNorthOrNearTheStartOneMorePerTwoHundredFiftySouthAtMostTwenty) {
    struct Case {
        float birdY;
        int flows;
    } cases[] = {{10, 0}, {0, 0}, {-249, 0}, {-250, 1}, {-999, 3}, {-1000, 4}, {-5000, 20}, {-1e6f, 20}};
    for (const Case& c : cases) EXPECT_EQ(GamePlayDirect::FlowsFor(c.birdY, 0), c.flows) << c.birdY;
}

TEST_F(FlowTest, AFlowZenGenWithNoPathAndNoKindSpawnsNothing) {
    auto* gen = engine.CreateObject("gen")->AddComponent<FlowZenGen>();
    ASSERT_TRUE(gen->Path().empty());
    int before = 0;
    // Counts objects of every name, so a spawn of an unexpected kind would show as well.
    engine.ForEachObject([&](const GameObject&) { ++before; });
    Seconds(5);
    int after = 0;
    engine.ForEachObject([&](const GameObject&) { ++after; });
    EXPECT_EQ(after, before);
}

TEST_F(FlowTest, AFlowLivesItsDrawnLifeFadingInAndOutAndGoesBackToItsPool) {
    bird->transform().SetPosition({300, 0, 0});
    GameObject* flow = Flow({0, 0, 0});
    auto* life = flow->GetComponent<FlowCountDown>();
    EXPECT_GE(life->leftLifeTime, life->totalLifeTime / 3);
    EXPECT_LE(life->leftLifeTime, life->totalLifeTime);
    Frames(1);
    const float r = life->DieRate();
    // The speed follows half a sine wave over the life: 0 at r = 1, full at r = 0.5 and 0 again at
    // r = 0.
    EXPECT_NEAR(MoveOf(flow)->speedRatio, std::sin((1 - r) * glm::pi<float>()), 0.01);
    auto* trail = flow->GetComponentInChildren<TrailRenderer>();
    // The life left is drawn at random, so the expected alpha is worked out from r. It climbs to
    // 0.3 as r falls from 1 to 0.6 and sinks from 0.3 as r falls from 0.4 to 0; r = 0.8 and r =
    // 0.2 both give 0.15.
    const float alpha = r > 0.6f ? (1 - r) / 0.4f * 0.3f : r < 0.4f ? r / 0.4f * 0.3f : trail->startColor.a;
    EXPECT_NEAR(trail->startColor.a, alpha, 0.01);
    EXPECT_NEAR(trail->endColor.a, trail->startColor.a / 2, 1e-4);
    // The whole life plus a second outlasts whatever share of it was drawn.
    Seconds(life->totalLifeTime + 1);
    EXPECT_FALSE(flow->activeSelf());
}

}  // namespace
}  // namespace qv::test
