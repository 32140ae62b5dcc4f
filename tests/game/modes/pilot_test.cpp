#include <gtest/gtest.h>

#include "../flight/skills_fixture.hpp"
#include "game/flight/double_joystick_manager.hpp"
#include "game/modes/autopilot/auto_pilot.hpp"
#include "game/modes/autopilot/pilot_brain.hpp"

namespace qv::test {
namespace {

PilotView Sky(glm::vec2 bird = {0, 0}) {
    PilotView view;
    view.bird = bird;
    view.canTap = true;
    return view;
}

TEST(PilotBrain, FliesNorthThroughAnEmptySky) {
    const PilotChoice choice = PilotBrain::Decide(Sky());
    EXPECT_FLOAT_EQ(choice.steer.x, 0);
    EXPECT_FLOAT_EQ(choice.steer.y, 1);
    EXPECT_FALSE(choice.tap);
    EXPECT_FALSE(choice.dash);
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

TEST(PilotBrain, KeepsAwayFromWispsAndNeverTurnsBack) {
    struct Case {
        glm::vec2 wisp;
        float sign;  // the side the bird must turn to
    };
    for (const Case c : {Case{{3, 15}, -1}, Case{{-3, 15}, 1}, Case{{0, 15}, 1}, Case{{4, 3}, -1}}) {
        PilotView view = Sky();
        view.canTap = false;
        view.wisps.Add(c.wisp, {0, 0});
        const PilotChoice choice = PilotBrain::Decide(view);
        EXPECT_GT(choice.steer.x * c.sign, 0.3f) << c.wisp.x << "," << c.wisp.y;
        EXPECT_GE(choice.steer.y, 0) << c.wisp.x << "," << c.wisp.y;  // sideways at most
    }
    // A gem beside a wisp does not draw the bird into it.
    PilotView view = Sky();
    view.canTap = false;
    view.gems.Add({0, 14});
    view.wisps.Add({1, 13}, {0, 0});
    EXPECT_GT(std::abs(PilotBrain::Decide(view).steer.x), 0.5f);
}

TEST(PilotBrain, PopsANearWispOnlyWithEnergyAndDashesWhenItCannotPop) {
    PilotView view = Sky();
    view.wisps.Add({2, 5}, {0, -20});  // coming straight at the bird
    EXPECT_FALSE(PilotBrain::Decide(view).tap);  // no energy
    view.energy = 1;
    EXPECT_TRUE(PilotBrain::Decide(view).tap);

    view.canTap = false;
    view.canDash = true;
    const PilotChoice dash = PilotBrain::Decide(view);
    EXPECT_FALSE(dash.tap);
    ASSERT_TRUE(dash.dash);
    EXPECT_LT(dash.dash->x, 0);  // away from the wisp
    EXPECT_GT(dash.dash->y, 0);  // and still north

    PilotView far = Sky();
    far.energy = 3;
    far.wisps.Add({0, 30}, {0, -20});
    EXPECT_FALSE(PilotBrain::Decide(far).tap);
}

TEST(PilotBrain, SidestepsAWispChasingFromBehindAndIgnoresOneThatWillMiss) {
    PilotView chased = Sky();
    chased.canTap = false;
    chased.wisps.Add({-1, -20}, {0, 45});  // faster than the bird, on its line, a second away
    EXPECT_GT(PilotBrain::Decide(chased).steer.x, 0.3f);  // off its line, on the side the bird is
    EXPECT_GT(PilotBrain::Decide(chased).steer.y, 0);

    // Closer than the break time, the bird breaks square to the wisp's course.
    chased.wisps.Clear();
    chased.wisps.Add({-1, -15}, {0, 45});
    const PilotChoice breaking = PilotBrain::Decide(chased);
    EXPECT_NEAR(breaking.steer.x, 1, 1e-3f);
    EXPECT_NEAR(breaking.steer.y, 0, 1e-3f);

    PilotView passing = Sky();
    passing.canTap = false;
    passing.wisps.Add({-40, 14}, {0, 45});  // far aside and going north past
    const PilotChoice choice = PilotBrain::Decide(passing);
    EXPECT_FLOAT_EQ(choice.steer.x, 0);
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
    EXPECT_TRUE(seen.canTap);
    EXPECT_FALSE(seen.canDash);
    Seconds(1.5);
    EXPECT_LT(bird->transform().position().x, -1);  // it went round the wisp's other side
    EXPECT_GT(bird->transform().position().y, 1);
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
