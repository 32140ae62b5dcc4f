/*
 * Checks keyboard and gamepad steering, taps on objects in the world, and the marker that shows a
 * crystal's height above the bird. The desktop tests feed an Input object by hand and pass it to
 * the controls, then read the steering state and the recorded taps and dashes. The world tests
 * build a camera or trigger volumes and let frames run before looking at the result. Each fixture
 * adds its own objects to a shared flight or touch world.
 */
#include "touch_fixture.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_scene.hpp"
#include "game/flight/desktop_controls.hpp"
#include "game/flight/ray_cast_hit_control.hpp"
#include "game/flight/shadow_touch_control.hpp"
#include "game/flight/world_touch.hpp"
#include "game/frame/tag_constant.hpp"

namespace qv::test {
namespace {

// The touch world plus keyboard and gamepad play, fed one frame of input at a time.
class DesktopTest : public TouchTest {
protected:
    DesktopTest() { keys = engine.CreateObject("Desktop")->AddComponent<DesktopControls>(); }

    // One frame with these keys held (pressed this frame when they were not held before).
    void Press(std::initializer_list<Key> held, std::initializer_list<GamepadButton> buttons = {}) {
        // The order matters: start the input frame, release, press, then Apply, so that the
        // controls see exactly the changes of this frame.
        input.BeginFrame(engine.time().unscaledTime);
        // Keys outside this list are never released by Press, so a test that uses another key must
        // add it here.
        for (Key k : {Key::Left, Key::Right, Key::Up, Key::Down, Key::W, Key::A, Key::S, Key::D, Key::Space,
                      Key::LeftShift, Key::Escape}) {
            if (std::find(held.begin(), held.end(), k) == held.end() && input.GetKey(k)) input.KeyUp(k);
        }
        for (Key k : held) {
            // A key already down gets no second KeyDown, so repeating it in the next call counts
            // as holding, not as a new press.
            if (!input.GetKey(k)) input.KeyDown(k);
        }
        for (GamepadButton b : buttons) input.GamepadButtonDown(b);
        keys->Apply(input);
        // Buttons go up right after Apply, so unlike keys they count as a fresh press in each call
        // that names them.
        for (GamepadButton b : buttons) input.GamepadButtonUp(b);
    }

    Input input;
    DesktopControls* keys = nullptr;
};

TEST_F(DesktopTest, ArrowsAndWasdSteerRelativeToTheScreenAsADragDoes) {
    GameObject* holder = engine.CreateObject("CameraHolder");
    // Turning by -90 degrees about z takes the holder's up from (0, 1) to (1, 0), so screen up is
    // world east and screen left is world north.
    holder->transform().SetRotation(Transform::Euler({0, 0, -90}));  // the view looks east
    Press({Key::Up});
    EXPECT_NEAR(context->moveDirection.x, 1, 1e-5);  // up the screen is east
    EXPECT_TRUE(joysticks->IsDragging());
    Press({Key::A, Key::Up});  // up and left on the screen: north-east
    EXPECT_NEAR(context->moveDirection.x, std::sqrt(0.5f), 1e-5);
    EXPECT_NEAR(context->moveDirection.y, std::sqrt(0.5f), 1e-5);
    Press({});
    EXPECT_FALSE(joysticks->IsDragging());
}

TEST_F(DesktopTest, TheLeftStickSteersPastItsDeadZone) {
    input.SetGamepadAxis(GamepadAxis::LeftX, 0.2f);
    Press({});
    EXPECT_FALSE(joysticks->IsDragging());
    // The direction is expected at full length, -1 and not -0.8: beyond the dead zone the stick's
    // tilt does not scale it. No camera holder is made here, so left on the screen is west.
    input.SetGamepadAxis(GamepadAxis::LeftX, -0.8f);
    Press({});
    EXPECT_NEAR(context->moveDirection.x, -1, 1e-5);
}

TEST_F(DesktopTest, SpaceTapsAndShiftWithADirectionFlicksOncePerPress) {
    Press({Key::Space});
    Press({Key::Space});  // held: no second tap
    EXPECT_EQ(pops.size(), 1u);
    Press({Key::LeftShift});
    EXPECT_TRUE(dashes.empty());
    // Shift is still down from the call before, so the added direction completes the flick.
    // Together these two calls must give one dash, not two.
    Press({Key::LeftShift, Key::Right});
    Press({Key::LeftShift, Key::Right});
    ASSERT_EQ(dashes.size(), 1u);
    EXPECT_NEAR(dashes[0].x, 1, 1e-5);
    Press({}, {GamepadButton::South, GamepadButton::East});
    EXPECT_EQ(pops.size(), 2u);
    ASSERT_EQ(dashes.size(), 2u);
    EXPECT_NEAR(dashes[1].y, 1, 1e-5);  // no direction: up the screen
}

TEST_F(DesktopTest, EscapeTogglesThePauseAndPausedKeysDoNothing) {
    Press({Key::Escape});
    EXPECT_TRUE(pauseManager->GetPaused());
    const glm::vec2 before = context->moveDirection;
    // Leaving Escape out of the held keys releases it, so this call does not toggle the pause
    // again.
    Press({Key::Right, Key::Space});
    EXPECT_EQ(context->moveDirection, before);
    EXPECT_TRUE(pops.empty());
    Press({}, {GamepadButton::Start});
    EXPECT_FALSE(pauseManager->GetPaused());
}

TEST_F(DesktopTest, KeysAreIgnoredWhileTheBirdIgnoresGestures) {
    SwipeDashStrat::interact_disable = true;
    const glm::vec2 before = context->moveDirection;
    Press({Key::Right});
    Press({Key::Space, Key::LeftShift, Key::Left});
    EXPECT_EQ(context->moveDirection, before);
    EXPECT_TRUE(pops.empty() && dashes.empty());
}

// A crystal's touch box that counts its touches.
class CountingTouch : public Component, public IWorldTouchHandler {
public:
    void OnTouch() override { ++touches; }
    int touches = 0;
};

class WorldTapTest : public FlightTest {
protected:
    WorldTapTest() {
        RenderScene::Install(engine);
        GameObject* cameraObject = engine.CreateObject("Main Camera");
        cameraObject->SetTag("MainCamera");
        // The view ray through the middle of the screen runs along the z axis, so areas placed at
        // x = 0 and y = 0 are hit by a tap at Centre().
        cameraObject->transform().SetPosition({0, 0, -50});  // looking along +z at the origin
        cameraObject->AddComponent<Camera>();
        taps = engine.CreateObject("Taps")->AddComponent<RayCastHitControl>();
    }
    GameObject* Area(const char* name, glm::vec3 at, int layer) {
        engine.BeginBuild();
        GameObject* area = engine.CreateObject(name);
        area->transform().SetPosition(at);
        area->SetLayer(layer);
        auto* sphere = area->AddComponent<SphereCollider>();
        sphere->isTrigger = true;
        sphere->radius = 2;
        engine.EndBuild();
        return area;
    }
    // Half of a 1280 by 720 screen.
    glm::vec2 Centre() const { return {640, 360}; }
    RayCastHitControl* taps = nullptr;
};

TEST_F(WorldTapTest, ATapOnACrystalsTouchBoxTouchesItOnlyOnTheTouchLayer) {
    GameObject* box = Area("RiddleTouchArea", {0, 0, 0}, RayCastHitControl::kTouchLayer);
    auto* counter = box->AddComponent<CountingTouch>();
    Frames(1);
    EXPECT_TRUE(taps->TouchAt(Centre()));
    EXPECT_EQ(counter->touches, 1);
    // Same place and same handler, but another layer: the tap must now miss and the count stay at
    // 1.
    box->SetLayer(0);
    Frames(1);
    EXPECT_FALSE(taps->TouchAt(Centre()));
    EXPECT_EQ(counter->touches, 1);
}

TEST_F(WorldTapTest, ATapOnTheBirdsTouchAreaStopsIt) {
    actor->Move({0, 1});
    Frames(2);
    // This area carries no touch handler, so the stop has to come from the tap control itself. The
    // bird is set moving first, so that Stop is a real change.
    Area("PlayerTouchArea", {0, 0, 10}, RayCastHitControl::kTouchLayer);
    Frames(1);
    EXPECT_TRUE(taps->TouchAt(Centre()));
    EXPECT_EQ(context->currState, MoveState::Stop);
}

class ShadowTest : public FlightTest {
protected:
    ShadowTest() {
        engine.BeginBuild();
        GameObject* volume = engine.CreateObject("CrystalShadow", &bird->transform());
        auto* box = volume->AddComponent<BoxCollider>();
        box->isTrigger = true;
        // With its centre at z = 200 the box reaches from the bird's own height to 400 above it,
        // and 3 units to each side.
        box->size = {6, 6, 400};
        box->center = {0, 0, 200};
        mark = engine.CreateObject("ShadowBody", &volume->transform());
        shadow = volume->AddComponent<ShadowTouchControl>();
        // Assigned before the build ends, along with the rest of the volume's setup.
        shadow->ShadowBody = mark;
        engine.EndBuild();
    }
    GameObject* Crystal(glm::vec3 at) {
        engine.BeginBuild();
        GameObject* crystal = engine.CreateObject("Crystal");
        crystal->SetTag(std::string(TagConstant::Crystal));
        crystal->transform().SetPosition(at);
        crystal->AddComponent<SphereCollider>()->isTrigger = true;
        crystal->AddComponent<Rigidbody>()->isKinematic = true;
        engine.EndBuild();
        return crystal;
    }
    GameObject* mark = nullptr;
    ShadowTouchControl* shadow = nullptr;
};

TEST_F(ShadowTest, TheShadowMarksTheNearestCrystalsHeightAboveFive) {
    EXPECT_FALSE(mark->activeSelf());
    Crystal({2, 0, 3});  // too low
    Frames(2);
    EXPECT_FALSE(mark->activeSelf());
    // The mark takes its height, 40, from this crystal but keeps the bird's x, not the crystal's
    // 0.5.
    GameObject* high = Crystal({0.5f, 0, 40});
    Frames(2);
    ASSERT_TRUE(mark->activeSelf());
    EXPECT_NEAR(mark->transform().position().z, 40, 1e-4);
    EXPECT_NEAR(mark->transform().position().x, bird->transform().position().x, 1e-4);

    // The low crystal at height 3 is still there, so the mark must switch off and not drop to it.
    // Sixty frames give the check two seconds.
    high->SetActive(false);  // gone without a contact end: the periodic check drops it
    Frames(60);
    EXPECT_FALSE(mark->activeSelf());
}

}  // namespace
}  // namespace qv::test
