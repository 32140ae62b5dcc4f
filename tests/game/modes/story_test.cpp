/*
 * Tests the opening of the story mode: its stages, the dawn that ends the first one, the pylon and
 * gate the bird touches, and the controller that steers it. StoryTest builds a manager with three
 * stages and installs a sky that logs its calls, so a test requests a step, lets game time run and
 * compares the log and the active objects. StoryPylonsTest adds touch spheres to the bird and
 * moves pylons onto it, which reaches the same steps through physics. The last test needs no stage
 * and runs on FlowTest directly.
 */
#include <string>
#include <string_view>
#include <vector>

#include "content/creatures/pylon_templates.hpp"
#include "content/scenes/story_scene.hpp"
#include "content/skills/skill_templates.hpp"
#include "flow_fixture.hpp"
#include "game/creatures/pylon_gate_controller.hpp"
#include "game/creatures/pylon_health_controller.hpp"
#include "game/frame/event_manager.hpp"
#include "game/frame/sky.hpp"
#include "game/frame/tag_constant.hpp"
#include "game/modes/story/story1_manager.hpp"
#include "game/modes/story/story_flight.hpp"
#include "game/modes/story/story_stages.hpp"

namespace qv::test {
namespace {

// A sky that records what it is asked and keeps the clock's hold as the day clock does: a jump
// holds the clock, a slide releases it.
class RecordingSky : public NullSky {
public:
    // Commands in the order they arrived; Hour and ClockHeld are not logged, so reading the sky
    // leaves the expected lists unchanged.
    std::vector<std::string> asked;
    float hour = 8;
    bool held = false;

    void StoryNight() override {
        asked.emplace_back("night");
        hour = 0;
        held = true;
    }
    void ForceChangeThenStop(int h) override {
        asked.push_back("hold " + std::to_string(h));
        hour = float(h);
        held = true;
    }
    void GraduallyChangeThenStop(int h) override {
        asked.push_back("slide " + std::to_string(h));
        hour = float(h);
        held = false;
    }
    void SelectDefaultClouds() override { asked.emplace_back("default clouds"); }
    float Hour() const override { return hour; }
    bool ClockHeld() const override { return held; }
};

// A story scene in small: three stage objects, the first carrying the dawn with its seal and end
// mark, the second the roads' stage.
class StoryTest : public FlowTest {
protected:
    StoryTest() {
        // The sky must be in place before the first frame, because the manager asks for the night
        // as it starts.
        InstallSky(&sky);
        engine.BeginBuild();
        manager = engine.CreateObject("SceneState")->AddComponent<Story1Manager>();
        for (const char* name : {"Stage0", "Stage1", "Stage2"}) manager->stages.emplace_back(engine.CreateObject(name));
        zero = manager->stages[0]->AddComponent<StoryStageZero>();
        one = manager->stages[1]->AddComponent<StoryStageOne>();
        manager->stages[2]->AddComponent<StoryStageTwo>();
        seal = engine.CreateObject("Seal", &manager->stages[0]->transform());
        end = engine.CreateObject("End", &manager->stages[0]->transform());
        // An offset from the origin makes a lost position visible when the mark changes its
        // parent.
        end->transform().SetPosition({3, 450, 0});
        zero->Seal = seal;
        zero->End = end;
        road1 = engine.CreateObject("Road1", &manager->stages[1]->transform());
        road1->SetActive(false);
        one->road1 = road1;
        engine.EndBuild();
        Frames(1);  // the manager starts: the night, stage 0
    }
    // Runs before sky is destroyed and before the base fixture is torn down, so no pointer to a
    // dead sky stays installed.
    ~StoryTest() override { InstallSky(nullptr); }

    int StagesOn() const {
        int on = 0;
        for (const ObjectRef& s : manager->stages) on += s->activeSelf();
        return on;
    }

    RecordingSky sky;
    Story1Manager* manager = nullptr;
    StoryStageZero* zero = nullptr;
    StoryStageOne* one = nullptr;
    GameObject* seal = nullptr;
    GameObject* end = nullptr;
    GameObject* road1 = nullptr;
};

TEST_F(StoryTest, TheStoryStartsAtMidnightUnderHeldStarsOnItsFirstStage) {
    EXPECT_EQ(sky.asked, std::vector<std::string>{"night"});
    EXPECT_TRUE(sky.ClockHeld());
    EXPECT_TRUE(manager->stages[0]->activeSelf());
    EXPECT_EQ(StagesOn(), 1);
}

TEST_F(StoryTest, TheDawnJumpsToFiveSlidesToSixBringsTheCloudsAndOpensTheNextStage) {
    // The request is consumed within one frame: stage is back at -1 while the dawn it began runs
    // on by time.
    zero->SetStage(1);
    Frames(1);
    EXPECT_EQ(sky.asked.back(), "hold 5");
    EXPECT_TRUE(sky.ClockHeld());
    EXPECT_EQ(zero->stage, -1);
    // The jump to 5 stands for about a second before the slide to 6, and the seal is still on
    // then. By 4.2 s in all (1.1 + 3.1) the clouds are back and the next stage is open.
    Seconds(1.1);
    EXPECT_EQ(sky.asked.back(), "slide 6");
    EXPECT_TRUE(seal->activeSelf());
    Seconds(3.1);
    EXPECT_EQ(sky.asked, (std::vector<std::string>{"night", "hold 5", "slide 6", "default clouds"}));
    // The clock is no longer held at 5 once the dawn is over.
    EXPECT_FALSE(sky.ClockHeld());
    EXPECT_EQ(sky.Hour(), 6);
    // activeInHierarchy is also false when only the parent is off, so this holds whether the seal
    // itself or the whole of stage 0 was switched off.
    EXPECT_FALSE(seal->activeInHierarchy());
    EXPECT_TRUE(manager->stages[1]->activeSelf());
    EXPECT_EQ(StagesOn(), 1);
    // The end mark went to the next stage where it stood.
    EXPECT_EQ(end->transform().parent(), &manager->stages[1]->transform());
    EXPECT_EQ(end->transform().position(), glm::vec3(3, 450, 0));
}

TEST_F(StoryTest, AStepRequestWhileTheFirstStageIsOffOrDisabledIsIgnored) {
    manager->Stage(2);
    zero->SetStage(1);
    EXPECT_EQ(zero->stage, -1);
    manager->Stage(0);
    zero->SetEnabled(false);
    zero->SetStage(1);
    EXPECT_EQ(zero->stage, -1);
    zero->SetEnabled(true);
    // Five seconds outlast the 4.2 s in which a dawn completes, so a request kept back and run
    // after re-enabling would show up in the log.
    Seconds(5);
    EXPECT_EQ(sky.asked, std::vector<std::string>{"night"});
}

TEST_F(StoryTest, OnlyOneStageIsOnWhicheverIsOpened) {
    // The order covers a step forward, a return to the first stage and a jump from 0 to 2 that
    // skips stage 1.
    for (int n : {1, 2, 0, 2}) {
        manager->Stage(n);
        EXPECT_EQ(StagesOn(), 1) << n;
        EXPECT_TRUE(manager->stages[size_t(n)]->activeSelf()) << n;
    }
}

// The bird's touch sensor, and the pylons with the waves their light sends.
class StoryPylonsTest : public StoryTest {
protected:
    StoryPylonsTest() {
        managers->AddComponent<EventManager>();  // a touched pylon announces it
        RegisterPylonTemplates(engine.resources());
        RegisterSkillTemplates(engine.resources());
    }
    // A trigger sphere tagged tag, carried by the bird.
    GameObject* Carried(std::string_view tag) {
        GameObject* touch = engine.CreateObject(std::string(tag), &bird->transform());
        touch->SetTag(std::string(tag));
        auto* sphere = touch->AddComponent<SphereCollider>();
        sphere->isTrigger = true;
        sphere->radius = 2.5f;
        return touch;
    }
};

// Only the bird's touch pulls the story pylon's trigger; a wave lights it as any pylon but brings
// no dawn.
TEST_F(StoryPylonsTest, TheBirdsTouchOfTheStoryPylonLightsItAndRequestsTheDawn) {
    // Built 80 above the bird so that contact begins only when the test moves the pylon down.
    GameObject* pylon = BuildStoryPylon(engine, manager->stages[0]->transform(), bird->transform().position() + glm::vec3(0, 80, 0), *zero);
    auto* light = pylon->GetComponent<PylonHealthController>();
    Frames(2);
    EXPECT_EQ(light->health, 0);
    EXPECT_EQ(light->WhiteElfCnt, 0);
    GameObject* wave = Carried(TagConstant::CollectWave);
    pylon->transform().SetPosition(bird->transform().position());
    Frames(2);
    EXPECT_EQ(light->health, 1) << "a wave lights it";
    EXPECT_EQ(sky.asked, std::vector<std::string>{"night"});
    // The wave goes off and the pylon moves away before the touch sphere exists, so the second
    // light comes from a new contact made by the touch.
    wave->SetActive(false);
    pylon->transform().SetPosition(bird->transform().position() + glm::vec3(0, 80, 0));
    Frames(2);
    Carried(TagConstant::PlayerGoodTouch);
    pylon->transform().SetPosition(bird->transform().position());
    Frames(2);
    EXPECT_EQ(light->health, 2);
    EXPECT_EQ(sky.asked.back(), "hold 5");
    Seconds(4.2);
    EXPECT_EQ(sky.asked, (std::vector<std::string>{"night", "hold 5", "slide 6", "default clouds"}));
    EXPECT_TRUE(manager->stages[1]->activeSelf());
}

TEST_F(StoryPylonsTest, TheBirdsTouchSplitsTheStoryGateWhoseSidesGlideFiftyApartAndTheRoadOpens) {
    // Stage 1 must be on first: the gate and the road are its children and would be inactive under
    // a closed stage.
    manager->Stage(1);
    Carried(TagConstant::PlayerGoodTouch);
    GameObject* gate = BuildStoryGate(engine, manager->stages[1]->transform(), bird->transform().position() + glm::vec3(0, 60, 0), *one);
    auto* control = gate->GetComponent<PylonGateController>();
    GameObject* middle = control->middlePylon.Get();
    Frames(2);
    EXPECT_FALSE(road1->activeSelf());
    EXPECT_EQ(middle->GetComponent<PylonHealthController>()->health, 3) << "one light short of splitting";
    // The middle pylon already holds 3 lights, so this one touch supplies the fourth and splits
    // the gate.
    gate->transform().SetPosition(bird->transform().position());  // the bird touches its big pylon
    Frames(2);
    EXPECT_TRUE(control->split);
    EXPECT_TRUE(road1->activeSelf());
    EXPECT_FALSE(middle->activeSelf());
    EXPECT_TRUE(control->FlowPos->activeSelf());
    // split is set when the glide begins and cleared by the time it has ended. Each side comes to
    // rest 50 from the middle, at local x -50 and 50, which leaves 100 between them.
    Seconds(5);
    EXPECT_FALSE(control->split);
    EXPECT_NEAR(control->leftPylon->transform().localPosition().x, -50, 1);
    EXPECT_NEAR(control->rightPylon->transform().localPosition().x, 50, 1);
}

TEST_F(FlowTest, TheStoryControllerPushesWithTheStickAndIgnoresEveryOtherMove) {
    // With the regular controller off and no drag, a change in velocity can be put down to the
    // story controller.
    controller->SetEnabled(false);
    body->drag = 0;
    auto* story = bird->AddComponent<MoveController4Story>();
    EXPECT_EQ(body->velocity, glm::vec3(0, 1, 0));
    story->MoveConti({0, 0});
    story->Move({1, 0});
    EXPECT_FALSE(story->ForceDash({1, 0}));
    story->StopMove();
    Frames(3);
    EXPECT_NEAR(glm::length(body->velocity - glm::vec3(0, 1, 0)), 0, 1e-4);
    // The stick's length is dropped: (3, 4) has length 5 and becomes (0.6, 0.8), so one step adds
    // 0.6 to x and 0.8 to y, giving 0.6 and 1.8.
    story->MoveConti({3, 4});
    Frames(1);
    // 50 along (0.6, 0.8) for one physics step of 0.02 s on a body of mass 1.
    EXPECT_NEAR(body->velocity.x, 50 * 0.6f * 0.02f, 1e-3);
    EXPECT_NEAR(body->velocity.y, 1 + 50 * 0.8f * 0.02f, 1e-3);
}

}  // namespace
}  // namespace qv::test
