#include <gtest/gtest.h>

#include "../flight/skills_fixture.hpp"
#include "content/creatures/pickup_templates.hpp"
#include "game/creatures/guard_elf_controller.hpp"
#include "game/creatures/small_bird_gen_manager.hpp"
#include "game/frame/tag_constant.hpp"
#include "game/flight/double_joystick_manager.hpp"
#include "game/modes/autopilot/auto_pilot.hpp"
#include "game/modes/autopilot/pilot_brain.hpp"

namespace qv::test {
namespace {

PilotView Sky(glm::vec2 bird = {0, 0}) {
    PilotView view;
    view.bird = bird;
    return view;
}

TEST(PilotBrain, FliesNorthThroughAnEmptySky) {
    PilotView view = Sky();
    view.energy = 1;
    view.tap = TapSkill::Spirit;
    const PilotChoice choice = PilotBrain::Decide(view);
    EXPECT_FLOAT_EQ(choice.steer.x, 0);
    EXPECT_FLOAT_EQ(choice.steer.y, 1);
    EXPECT_FALSE(choice.tap);
    EXPECT_FALSE(choice.swipe);
}

TEST(PilotBrain, SteersTowardTheNearestGemOfARingAhead) {
    PilotView view = Sky({100, 500});
    // A ring of gems ahead and to the right, and one far behind that must not turn the bird round.
    for (int i = 0; i < 8; ++i) {
        const float a = float(i) * 0.785f;
        view.gems.Add({130 + 6 * std::cos(a), 530 + 6 * std::sin(a)});
    }
    view.gems.Add({100, 480});
    const PilotChoice choice = PilotBrain::Decide(view);
    EXPECT_GT(choice.steer.x, 0.3f);
    EXPECT_GT(choice.steer.y, 0.3f);
}

TEST(PilotBrain, PrefersABoostToAGemAsNear) {
    PilotView view = Sky();
    view.gems.Add({-20, 20});
    view.boosts.Add({20, 20});
    EXPECT_GT(PilotBrain::Decide(view).steer.x, 0.5f);
}

// A cage far ahead and aside draws the bird from north; with one on the way, the gems off the way
// to it no longer do, and a cage behind or beyond sight draws nothing.
TEST(PilotBrain, HeadsForACageAheadAndTakesOnlyTheGemsOnTheWay) {
    PilotView view = Sky();
    view.detours.Add({-500, 1000});
    EXPECT_LT(PilotBrain::Decide(view).steer.x, -0.3f);
    view.gems.Add({30, 30});
    EXPECT_LT(PilotBrain::Decide(view).steer.x, -0.3f) << "a gem off the way";
    view.gems.Add({-20, 40});
    const glm::vec2 onTheWay = PilotBrain::Decide(view).steer;
    EXPECT_NEAR(onTheWay.x, glm::normalize(glm::vec2(-20, 40)).x, 1e-4f);
    for (glm::vec2 cage : {glm::vec2(300, -50), glm::vec2(0, PilotBrain::kDetourRange + 10), glm::vec2(900, 100)}) {
        PilotView other = Sky();
        other.detours.Add(cage);
        EXPECT_FLOAT_EQ(PilotBrain::Decide(other).steer.x, 0) << cage.x << ", " << cage.y;
    }
}

TEST(PilotBrain, FollowsAWindFlowAhead) {
    PilotView view = Sky();
    view.flows.Add({25, 30}, {0, 30});
    const PilotChoice choice = PilotBrain::Decide(view);
    EXPECT_GT(choice.steer.x, 0.3f);
    EXPECT_GT(choice.steer.y, 0.3f);
}

// Carried by a flow, the pilot flies with its wind when it blows fast and northward, and not
// with a slow one or one blowing south.
TEST(PilotBrain, RidesTheWindOfAFastNorthwardFlowThatCarriesIt) {
    struct Case {
        glm::vec2 wind;
        bool rides;
    } cases[] = {{{30, 40}, true}, {{15, 15}, false}, {{60, -5}, false}, {{-45, 20}, true}};
    for (const Case& c : cases) {
        PilotView view = Sky();
        view.flows.Add(view.bird + glm::vec2(2, 1), c.wind);
        const PilotChoice choice = PilotBrain::Decide(view);
        const glm::vec2 along = glm::normalize(c.wind);
        EXPECT_EQ(glm::dot(choice.steer, along) > 0.999f, c.rides) << c.wind.x << "," << c.wind.y;
    }
}

// Small scenes with one wisp homing on the bird (which flies north at 24): the course the pilot
// takes must open the wisp's pass, and where the bird cannot be hit it keeps north.
TEST(PilotBrain, TurnsOffTheLineOfAWispThatWouldHit) {
    struct Case {
        const char* what;
        glm::vec2 wisp, velocity;
    };
    for (const Case c : {Case{"head on", {1, 25}, {0, -45}},
                         Case{"from behind, near", {-1, -8}, {0, 45}},
                         Case{"from the side", {15, 8}, {-40, -20}},
                         Case{"at rest ahead", {0, 9}, {0, 0}}}) {
        PilotView view = Sky();
        view.wisps.Add(c.wisp, c.velocity);
        const PilotChoice choice = PilotBrain::Decide(view);
        EXPECT_GT(std::abs(choice.steer.x), 0.5f) << c.what;
        EXPECT_FALSE(choice.tap) << c.what;  // no skill, no energy
        EXPECT_FALSE(choice.swipe) << c.what;
    }
    PilotView passing = Sky();
    passing.wisps.Add({-100, 10}, {0, 45});  // far aside and flying north: no threat yet
    EXPECT_GT(PilotBrain::Decide(passing).steer.y, 0.9f);
}

TEST(PilotBrain, AGemBesideAWispDoesNotDrawTheBirdIntoIt) {
    PilotView view = Sky();
    view.gems.Add({0, 14});
    view.wisps.Add({0.5f, 13}, {0, 0});
    const glm::vec2 steer = PilotBrain::Decide(view).steer;
    EXPECT_LT(glm::dot(steer, glm::normalize(glm::vec2(0.5f, 13))), 0.8f);
}

// Each role's skill is used where it helps, and only with energy.
TEST(PilotBrain, UsesTheRolesSkillWhereItHelps) {
    struct Case {
        const char* what;
        TapSkill tap;
        SwipeSkill swipe;
        glm::vec2 wisp, velocity;
        bool taps, swipes;
    };
    const glm::vec2 coming{0, -45};
    for (const Case c : {
             Case{"pop, wisp about to arrive", TapSkill::Pop, SwipeSkill::None, {1, 6}, coming, true, false},
             Case{"pop, wisp still far", TapSkill::Pop, SwipeSkill::None, {1, 30}, coming, false, false},
             Case{"spirit, wisp coming", TapSkill::Spirit, SwipeSkill::None, {5, 30}, coming, true, false},
             Case{"spirit, nothing near", TapSkill::Spirit, SwipeSkill::None, {5, 100}, {0, 0}, false, false},
             Case{"plain wave does nothing to wisps", TapSkill::Wave, SwipeSkill::None, {1, 6}, coming, false, false},
             Case{"hide, hit foreseen", TapSkill::Hide, SwipeSkill::None, {0, 5}, coming, true, false},
             Case{"dash, hit foreseen", TapSkill::Wave, SwipeSkill::Dash, {0, 5}, coming, false, true},
             Case{"dash, wisp far", TapSkill::Wave, SwipeSkill::Dash, {0, 60}, coming, false, false},
             Case{"thrown spirit, wisp near", TapSkill::None, SwipeSkill::ThrowSpirit, {5, 30}, coming, false, true},
         }) {
        PilotView view = Sky();
        view.tap = c.tap;
        view.swipe = c.swipe;
        view.wisps.Add(c.wisp, c.velocity);
        view.energy = 1;
        const PilotChoice choice = PilotBrain::Decide(view);
        EXPECT_EQ(choice.tap, c.taps) << c.what;
        EXPECT_EQ(bool(choice.swipe), c.swipes) << c.what;
        view.energy = 0;
        const PilotChoice tired = PilotBrain::Decide(view);
        EXPECT_FALSE(tired.tap) << c.what;
        EXPECT_FALSE(tired.swipe) << c.what;
    }
    // A dash goes off the wisp's line, and a thrown spirit goes at the wisp.
    PilotView view = Sky();
    view.energy = 1;
    view.swipe = SwipeSkill::Dash;
    view.wisps.Add({0, 5}, coming);
    const glm::vec2 dash = *PilotBrain::Decide(view).swipe;
    EXPECT_GT(std::abs(dash.x), 0.5f);
    view.swipe = SwipeSkill::ThrowSpirit;
    view.wisps.Clear();
    view.wisps.Add({20, 20}, coming);
    const glm::vec2 thrown = *PilotBrain::Decide(view).swipe;
    EXPECT_NEAR(thrown.x, thrown.y, 1e-3f);
}

// Waiting wisps wake when the bird comes near: the way on bends round a group of them straight
// ahead, and a gem beside them is left where it is.
TEST(PilotBrain, FliesRoundWaitingWispsAhead) {
    PilotView view = Sky();
    for (glm::vec2 at : {glm::vec2(0, 130), glm::vec2(6, 140), glm::vec2(-6, 135)}) view.sleepers.Add(at);
    EXPECT_GT(std::abs(PilotBrain::Decide(view).steer.x), 0.3f);
    view.gems.Add({0, 50});
    EXPECT_GT(std::abs(PilotBrain::Decide(view).steer.x), 0.3f) << "the gem lies within their reach";
    PilotView aside = Sky();
    aside.sleepers.Add({220, 20});
    EXPECT_FLOAT_EQ(PilotBrain::Decide(aside).steer.x, 0);
}

// Boosts refill energy: short of it, the pilot goes well out of its way for one; full, it does not.
TEST(PilotBrain, ShortOfEnergyGoesOutOfItsWayForABoost) {
    PilotView view = Sky();
    view.boosts.Add({110, 40});
    view.maxEnergy = 1;
    view.energy = 0;
    EXPECT_GT(PilotBrain::Decide(view).steer.x, 0.5f);
    view.energy = 1;
    EXPECT_FLOAT_EQ(PilotBrain::Decide(view).steer.x, 0);
}

// A lit pylon draws the wisps that chase the bird and they burst by it: chased, the pilot makes
// for the nearest lit one and circles it; unchased, it lights the pylons ahead that are not full.
TEST(PilotBrain, LightsPylonsAheadAndSheltersByALitOneWhenChased) {
    struct Case {
        const char* what;
        glm::vec2 pylon;
        int light;
        bool chased;
        float steerX;  // the sign expected of the steering's x, 0 for due north
    };
    for (const Case c : {Case{"a dark pylon ahead is lit", {60, 150}, 0, false, 1},
                         Case{"a full pylon ahead is left", {60, 150}, 4, false, 0},
                         Case{"chased, to a lit pylon aside", {-150, 0}, 2, true, -1},
                         Case{"chased, a dark pylon is no shelter", {-150, 0}, 0, true, 0}}) {
        PilotView view = Sky();
        view.pylons.Add(c.pylon, c.light);
        if (c.chased) view.wisps.Add({0, -100}, {0, 45});
        const glm::vec2 steer = PilotBrain::Decide(view).steer;
        if (c.steerX == 0) EXPECT_NEAR(steer.x, 0, 0.2f) << c.what;
        else EXPECT_GT(steer.x * c.steerX, 0.3f) << c.what;
    }
    PilotView close = Sky();
    close.pylons.Add({8, 8}, 3);
    close.wisps.Add({0, -100}, {0, 45});
    const glm::vec2 round = PilotBrain::Decide(close).steer;
    EXPECT_LT(std::abs(glm::dot(round, glm::normalize(glm::vec2(8, 8)))), 0.8f) << "round it, not through it";
}

// A white spirit hunts only wisps slower than itself: it is called for those as they come, and for
// a faster one only at the last moment; a wisp drawn off to a pylon calls for nothing.
TEST(PilotBrain, CallsASpiritForTheWispsItHunts) {
    struct Case {
        const char* what;
        WispGait gait;
        bool taps;
    };
    WispGait fast;
    fast.topSpeed = 60;
    WispGait elsewhere;
    elsewhere.chasing = false;
    elsewhere.turn = elsewhere.turnMax = 0;
    for (const Case c : {Case{"a slow wisp coming", {}, true}, Case{"a fast wisp still far", fast, false},
                         Case{"a wisp drawn off", elsewhere, false}}) {
        PilotView view = Sky();
        view.tap = TapSkill::Spirit;
        view.energy = 1;
        view.wisps.Add({25, 50}, {0, -45}, c.gait);
        EXPECT_EQ(PilotBrain::Decide(view).tap, c.taps) << c.what;
    }
}

// The pilot in a small scene: it plays through the touch strategy alone.
class PilotSceneTest : public SkillsTest {
protected:
    PilotSceneTest() {
        // The play scene's joystick manager: the bird holds a course only while a finger steers.
        engine.CreateObject("Joysticks")->AddComponent<DoubleJoystickManager>();
        pilot = engine.CreateObject("AutoPilot")->AddComponent<AutoPilot>();
        enegy->Charge(6);
    }
    AutoPilot* pilot = nullptr;
};

TEST_F(PilotSceneTest, PopsHomingWispsBeforeTheyHitWithTheTapSkill) {
    UseRole(2);
    for (glm::vec3 at : {glm::vec3(0, 40, 0), glm::vec3(-30, 25, 0)}) Wisp(at, 1)->mover()->SetTarget(bird);
    pilot->Engage();
    Seconds(4);
    EXPECT_EQ(CountScores(ScoreEventType::pop_destroy), 2);
    EXPECT_EQ(injuries, 0);
}

TEST_F(PilotSceneTest, SeesTheSkyAndSteersTheBirdAwayFromAWisp) {
    UseRole(1);
    enegy->m_enegy = 0;
    Wisp({2, 12, 0}, 1)->mover()->active = false;  // it hangs where it is
    pilot->Engage();
    Frames(2);
    const PilotView& seen = pilot->view();
    EXPECT_EQ(seen.wisps.count, 1u);
    EXPECT_EQ(seen.tap, TapSkill::Hide);
    EXPECT_EQ(seen.swipe, SwipeSkill::None);
    Seconds(1.5);
    EXPECT_LT(bird->transform().position().x, -1);  // it went round the wisp's other side
    EXPECT_GT(bird->transform().position().y, 1);
}

// No skill and no energy: steering alone keeps homing wisps off, from ahead and from behind.
// Each wisp is seen with its own flight: one that waits far off as a wisp to fly round, one that
// chases with its kind's turn and speed, one drawn off to something else as flying its own way.
TEST_F(PilotSceneTest, SeesHowEachWispFliesAndWhichWait) {
    UseRole(4);
    Wisp({0, 150, 0}, 1)->mover()->active = false;
    GhostSpriteController* chaser = Wisp({30, 40, 0}, 2, PrefabPath::ghost2);
    chaser->mover()->SetTarget(bird);
    GameObject* lure = engine.CreateObject("Lure");
    lure->transform().SetPosition({-40, 40, 0});
    Wisp({-30, 40, 0}, 1)->mover()->SetTarget(lure);
    pilot->Engage();
    Frames(2);
    const PilotView& seen = pilot->view();
    ASSERT_EQ(seen.sleepers.count, 1u);
    EXPECT_NEAR(seen.sleepers.at[0].y, 150, 1);
    ASSERT_EQ(seen.wisps.count, 2u);
    const size_t c = seen.wisps.at[0].x > 0 ? 0 : 1;
    const WispGait& chasing = seen.wisps.gait[c];
    EXPECT_TRUE(chasing.chasing);
    EXPECT_EQ(chasing.strength, 2);
    EXPECT_FLOAT_EQ(chasing.topSpeed, chaser->mover()->MaxSpeed);
    // Its body turns by the angle in degrees times the 0.02-s physics step times the turn speed.
    EXPECT_NEAR(chasing.turnMax, 57.2958f * 0.02f * chaser->mover()->MaxRotateSpeed, 1e-3f);
    const WispGait& lured = seen.wisps.gait[1 - c];
    EXPECT_FALSE(lured.chasing);
    EXPECT_EQ(lured.turnMax, 0);
}

TEST_F(PilotSceneTest, OutfliesHomingWispsBySteeringAlone) {
    UseRole(4);
    enegy->m_enegy = 0;
    for (glm::vec3 at : {glm::vec3(10, 70, 0), glm::vec3(-20, -40, 0)}) Wisp(at, 1)->mover()->SetTarget(bird);
    pilot->Engage();
    Seconds(12);
    EXPECT_EQ(injuries, 0);
    EXPECT_GT(bird->transform().position().y, 100);
}

TEST_F(PilotSceneTest, FliesIntoACageAheadAndFreesItsCompanion) {
    UseRole(4);
    RegisterPickupTemplates(engine.resources());
    SmallBirdGenManager* flock = managers->AddComponent<SmallBirdGenManager>();
    GameObject* touch = engine.CreateObject("GoodTouch", &bird->transform());
    touch->SetTag(std::string(TagConstant::PlayerGoodTouch));
    touch->AddComponent<SphereCollider>()->isTrigger = true;
    GameObject* cage = ObjectPool::Instance().GetObj(&holder->transform(), {160, 300, 0}, PrefabPath::cage);
    pilot->Engage();
    Frames(2);
    EXPECT_EQ(pilot->view().detours.count, 1u) << "the cage, not the root it hangs on";
    Seconds(20);
    EXPECT_FALSE(cage->activeSelf()) << "opened";
    EXPECT_GE(flock->Count(), 1);
}

// A guard spirit circling a gem it cannot reach flies faster than the bird: chased round its
// circle it is never caught, so the pilot takes the course that crosses the circle as it comes.
TEST_F(PilotSceneTest, MeetsAGuardSpiritCirclingItsGemAndSetsItGathering) {
    UseRole(4);
    GameObject* touch = engine.CreateObject("GoodTouch", &bird->transform());
    touch->SetTag(std::string(TagConstant::PlayerGoodTouch));
    auto* sphere = touch->AddComponent<SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = 2.5f;
    Marker(PrefabPath::collectWave4Gem);
    GameObject* gem = engine.CreateObject("Gem");
    gem->transform().SetPosition({20, 70, 0});
    GameObject* guard = ObjectPool::Instance().GetObj(&holder->transform(), {32, 70, 0}, PrefabPath::guardElf);
    guard->GetComponent<GuardElfController>()->ChangeTarget(gem);
    const int before = GuardElfController::gatherings;
    pilot->Engage();
    Frames(2);
    ASSERT_EQ(pilot->view().guards.count, 1u);
    Seconds(10);
    EXPECT_EQ(GuardElfController::gatherings - before, 1);
    EXPECT_TRUE(guard->GetComponent<GuardElfController>()->collectMode);
}

TEST_F(PilotSceneTest, DoesNothingUntilEngagedAndStopsWhenDisengaged) {
    const glm::vec3 start = bird->transform().position();
    Seconds(1);
    EXPECT_EQ(bird->transform().position(), start);
    pilot->Engage();
    Seconds(1);
    EXPECT_GT(bird->transform().position().y, start.y + 1);
    EXPECT_TRUE(DoubleJoystickManager::pilotSteering);
    pilot->Disengage();
    EXPECT_FALSE(pilot->engaged());
    EXPECT_FALSE(DoubleJoystickManager::pilotSteering);  // the finger is lifted
}

}  // namespace
}  // namespace qv::test
