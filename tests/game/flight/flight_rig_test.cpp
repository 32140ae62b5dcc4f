#include "game/frame/frame_fixture.hpp"

#include "engine/physics/physics_world.hpp"
#include "engine/tween/tween_system.hpp"
#include "game/flight/bird_state.hpp"
#include "game/flight/camera_controller.hpp"
#include "game/flight/direct_joystick_controller.hpp"
#include "game/flight/swipe_dash_strat.hpp"
#include "game/frame/game_manager.hpp"

namespace qv::test {
namespace {

class FlightRigTest : public FrameTest {
protected:
    FlightRigTest() {
        engine.AddSystem<PhysicsWorld>();
        engine.AddSystem<TweenSystem>(engine);
    }
};

TEST_F(FlightRigTest, InJourneyTheBirdFliesNorthWithTheCameraBehindIt) {
    StartToMenu();
    GameManager::Instance().StartGamePlay();
    ASSERT_TRUE(TickUntilScene(2));
    EXPECT_TRUE(SwipeDashStrat::interact_disable);  // a new bird ignores touches at first
    Tick(150);
    EXPECT_FALSE(SwipeDashStrat::interact_disable);

    const nlohmann::json bird = BirdStateJson();
    ASSERT_FALSE(bird.is_null());
    EXPECT_EQ(bird["moveState"], "Normal");
    EXPECT_GT(bird["y"].get<double>(), 80);
    EXPECT_NEAR(bird["x"].get<double>(), 0, 1e-3);
    const double heading = bird["heading"].get<double>();
    EXPECT_TRUE(heading < 1 || heading > 359) << heading;
    EXPECT_NEAR(bird["speed"].get<double>(), 24, 3);

    const GameObject* holder = engine.Find("CameraHolder");
    ASSERT_NE(holder, nullptr);
    EXPECT_NEAR(glm::distance(holder->transform().position(), GameUtil::GetPlayerPos()), 0, 2);
}

TEST_F(FlightRigTest, TheFixedControlsAreMadeOnceAndSurviveSceneLoads) {
    StartToMenu();
    const DirectJoystickController* fixed = DirectJoystickController::Instance();
    ASSERT_NE(fixed, nullptr);
    GameManager::Instance().StartGamePlay();
    ASSERT_TRUE(TickUntilScene(2));
    Tick();
    EXPECT_EQ(DirectJoystickController::Instance(), fixed);
    int canvases = 0;
    engine.ForEachObject([&](const GameObject& o) { canvases += o.name() == "FixedControlsCanvas"; });
    EXPECT_EQ(canvases, 1);
}

}  // namespace
}  // namespace qv::test

#include "content/flight/bird_template.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"

namespace qv::test {
namespace {

// Counts the wisps its object is told have come in.
class TriggerCount : public Component {
public:
    void OnTriggerEnter(Collider& other) override { enters += other.gameObject().CompareTag("Ghost"); }
    int enters = 0;
};

TEST_F(FlightRigTest, TheBirdsSensorsKeepTheirContactsToThemselves) {
    GameObject* bird = BuildBird(engine);
    auto* root = bird->AddComponent<TriggerCount>();
    Transform* danger = bird->transform().Find("DangerDector");
    ASSERT_NE(danger, nullptr);
    auto* sensor = danger->gameObject().AddComponent<TriggerCount>();

    engine.BeginBuild();
    GameObject* wisp = engine.CreateObject("Wisp");
    wisp->SetTag("Ghost");
    wisp->transform().SetPosition({8, 0, 0});  // inside the danger sphere, far from the bird's body
    wisp->AddComponent<Rigidbody>()->isKinematic = true;
    auto* sphere = wisp->AddComponent<SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = 0.5f;
    engine.EndBuild();
    Tick(2);
    EXPECT_EQ(sensor->enters, 1);
    EXPECT_EQ(root->enters, 0);
}

}  // namespace
}  // namespace qv::test

#include "content/flight/bird_animation_driver.hpp"
#include "engine/anim/animator.hpp"
#include "game/flight/move_controller.hpp"

namespace qv::test {
namespace {

TEST_F(FlightRigTest, TheAnimationDriverBeatsBanksAndFoldsTheWings) {
    GameObject* bird = BuildBird(engine);
    auto* driver = bird->GetComponent<BirdAnimationDriver>();
    Animator* animator = driver->animator.Get();
    ASSERT_NE(animator, nullptr);
    ASSERT_TRUE(driver->rightWing && driver->model);
    Transform* wing = &driver->rightWing->transform();
    // Only the flags set here drive the model: the flight code would level the bank at once.
    bird->GetComponent<MoveController>()->SetEnabled(false);

    animator->SetBool("Run", true);
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 30; ++i) {
        Tick();
        const float lift = glm::degrees(glm::eulerAngles(wing->localRotation()).y);
        lowest = std::min(lowest, lift);
        highest = std::max(highest, lift);
    }
    EXPECT_GT(highest - lowest, 40);  // a full beat within a second

    animator->SetBool("TurnLeft", true);
    Tick(12);  // within one second: the once-a-second beat-or-glide choice levels the bank too
    EXPECT_GT(driver->Target(0).bank, 0);
    EXPECT_GT(glm::degrees(glm::eulerAngles(driver->model->transform().localRotation()).y), 15);

    animator->SetBool("Dash", true);
    EXPECT_GT(driver->Target(0).sweep, 45);
}

}  // namespace
}  // namespace qv::test

#include "engine/input/input.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/flight/move_state_context.hpp"
#include "game/flight/skill_manager.hpp"

namespace qv::test {
namespace {

// A skill that counts its uses and keeps the last direction.
class CountingSkill : public ISkill {
public:
    float GetSkillCoolDownTime() const override { return 0; }
    bool Use(glm::vec2 dir) override {
        ++uses;
        last = dir;
        return true;
    }
    int uses = 0;
    glm::vec2 last{0};
};

// The Journey scene with the widget host: fingers go through the event system to the touch canvas.
class TouchRigTest : public FlightRigTest {
protected:
    TouchRigTest() {
        input.SetScreenSize({720, 1280});
        engine.AddSystem<UiSystem>(engine, input);
    }
    void Frame(const std::function<void()>& fingers = {}) {
        input.BeginFrame(engine.time().unscaledTime + kFrame);
        if (fingers) fingers();
        Tick();
    }
    Input input;
};

TEST_F(TouchRigTest, AFingerOnTheScreenSteersAndFlicksTheBird) {
    StartToMenu();
    GameManager::Instance().StartGamePlay();
    ASSERT_TRUE(TickUntilScene(2));
    SkillManager* skills = SkillManager::Instance();
    if (!skills) skills = engine.CreateObject("Skills")->AddComponent<SkillManager>();
    auto dash = std::make_unique<CountingSkill>();
    CountingSkill* dashes = dash.get();
    skills->hasSkill[SkillConstant::SkillSwipe] = std::move(dash);
    for (int i = 0; i < 60; ++i) Frame();  // past the moment of ignored touches

    // A slow drag to the right on the right half steers east.
    Frame([&] { input.PointerDown(0, {500, 900}); });
    for (int i = 1; i <= 15; ++i) Frame([&] { input.PointerMove(0, {500.0f + 8 * i, 900}); });
    const MoveStateContext* context = GameUtil::GetPlayer()->GetComponent<MoveStateContext>();
    EXPECT_NEAR(context->moveDirection.x, 1, 1e-3);
    for (int i = 0; i < 30; ++i) Frame();  // held still: the drag is slow, not a flick
    Frame([&] { input.PointerUp(0, {620, 900}); });
    EXPECT_EQ(dashes->uses, 0);

    // A quick flick up the screen dashes north.
    Frame([&] { input.PointerDown(0, {200, 900}); });
    Frame([&] { input.PointerMove(0, {200, 840}); });
    Frame([&] { input.PointerUp(0, {200, 800}); });
    ASSERT_EQ(dashes->uses, 1);
    EXPECT_NEAR(dashes->last.y, 1, 1e-3);
}

}  // namespace
}  // namespace qv::test
