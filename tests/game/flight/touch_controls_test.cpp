/*
 * Feeds made-up pointer events to the touch controls and checks what the bird is told to do.
 * Steering shows in the context's moveDirection, while flicks and taps reach the recording skills
 * in the two slots and land in dashes and pops. A drag goes through pointer down, begin drag, drag
 * and end drag in that order, and its length in time is measured on the unscaled clock, which Wait
 * moves on by itself. The scheme comes from the store, but the control size and interact_disable
 * are static, so tests that change them put them back.
 */
#include "touch_fixture.hpp"
#include "engine/ui/image.hpp"
#include "game/flight/control_settings.hpp"
#include "game/flight/direct_stick_manager.hpp"
#include "game/profile/user_setting_manager.hpp"
#include "game/flight/input_size_controller.hpp"
#include "game/flight/player_controller.hpp"

namespace qv::test {
namespace {

using TouchControlsTest = TouchTest;

TEST(StickDirection, TheDeadZoneEndsJustPastTheThreshold) {
    EXPECT_EQ(InputDirectController::DirectionOf({0, 0}), glm::vec2(0, 0));
    // A 3-4-5 triangle: a length of exactly 5 still counts as no direction, and only more than 5
    // gives a vector, scaled to length 1.
    EXPECT_EQ(InputDirectController::DirectionOf({3, 4}), glm::vec2(0, 0));  // exactly 5
    const glm::vec2 past = InputDirectController::DirectionOf({0, 5.01f});
    EXPECT_NEAR(past.y, 1, 1e-6);
}

TEST_F(TouchControlsTest, ADragShorterThanTheThresholdDoesNotSteer) {
    // The fixture has already sent the bird north, so a drag to the east that wrongly steered
    // would change this value.
    const glm::vec2 before = context->moveDirection;
    auto down = At({100, 300});
    left->OnPointerDown(down);
    left->OnBeginDrag(down);
    auto moved = At({104, 300});
    left->OnDrag(moved);
    EXPECT_EQ(context->moveDirection, before);

    auto further = At({160, 300});  // 60 px to the right: past the threshold
    left->OnDrag(further);
    EXPECT_NEAR(context->moveDirection.x, 1, 1e-5);
    EXPECT_TRUE(joysticks->IsDragging());
}

TEST_F(TouchControlsTest, DraggingUpTheScreenSteersNorth) {
    // From east, the short way to north is counterclockwise, which is a positive turn about z; the
    // last check relies on this.
    bird->transform().SetRotation(Transform::Euler({0, 0, -90}));  // heading east
    auto down = At({100, 300});
    left->OnPointerDown(down);
    left->OnBeginDrag(down);
    auto up = At({100, 200});  // y runs down the screen
    left->OnDrag(up);
    EXPECT_NEAR(context->moveDirection.y, 1, 1e-5);
    // The drag sets the direction at once, but the body only starts to turn when a frame runs.
    Frames(1);
    EXPECT_GT(body->angularVelocity.z, 0);
}

struct FlickCase {
    float distance;
    double seconds;
    bool dashes;
};

class FlickTest : public TouchTest, public ::testing::WithParamInterface<FlickCase> {};

TEST_P(FlickTest, AFlickMustBeQuickAndLongEnough) {
    const FlickCase c = GetParam();
    Gesture(*right, {500, 300}, {500 + c.distance, 300}, c.seconds);
    // Stops the test on a wrong count, as the next check reads the first dash.
    ASSERT_EQ(dashes.size(), c.dashes ? 1u : 0u);
    if (c.dashes) {
        EXPECT_NEAR(dashes[0].x, 1, 1e-5);
    }
}

INSTANTIATE_TEST_SUITE_P(Flicks, FlickTest,
                         ::testing::Values(FlickCase{11, 0.29, true}, FlickCase{11, 0.31, false},
                                           FlickCase{10, 0.1, false}, FlickCase{200, 0.29, true}));

TEST_F(TouchControlsTest, AFastFlickCountsFromWhereTheFingerLanded) {
    auto down = At({500, 300});
    right->OnPointerDown(down);
    // From here to the end is only 5 px, too short for a flick, but from the press at 500 it is 35
    // px. The dash therefore proves that the press position is the start.
    auto firstMove = At({530, 300}, glm::vec2(500, 300));  // most of the way in the first frame
    right->OnBeginDrag(firstMove);
    Wait(0.05);
    auto end = At({535, 300}, glm::vec2(500, 300));
    right->OnDrag(end);
    right->OnEndDrag(end);
    EXPECT_EQ(dashes.size(), 1u);
}

TEST_F(TouchControlsTest, AFlickDashesInTheScreenDirectionTurnedByTheCamera) {
    GameObject* holder = engine.CreateObject("CameraHolder");
    // A quarter turn about z takes up, (0, 1), to (-1, 0), so an upward flick has to dash west.
    holder->transform().SetRotation(Transform::Euler({0, 0, 90}));  // the view looks west
    Gesture(*right, {500, 300}, {500, 200}, 0.1);  // up the screen
    ASSERT_EQ(dashes.size(), 1u);
    EXPECT_NEAR(dashes[0].x, -1, 1e-5);
}

struct TapCase {
    int scheme;
    float moved;
    double seconds;
    bool pops;
};

class TapTest : public TouchTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapTest, ShortTapsPopOnlyWithTheFloatingStick) {
    const TapCase c = GetParam();
    SetScheme(c.scheme);
    Gesture(*left, {100, 300}, {100 + c.moved, 300}, c.seconds, true);
    EXPECT_EQ(pops.size(), c.pops ? 1u : 0u);
}

// A tap must move less than 10 px and last less than 0.3 s. Schemes 1 and -1 refuse even a tap
// that meets both limits.
INSTANTIATE_TEST_SUITE_P(Taps, TapTest,
                         ::testing::Values(TapCase{0, 9, 0.29, true}, TapCase{0, 0, 0.1, true},
                                           TapCase{0, 9, 0.31, false}, TapCase{0, 10, 0.1, false},
                                           TapCase{1, 0, 0.1, false}, TapCase{-1, 9, 0.1, false}));

TEST_F(TouchControlsTest, FixedSchemesStillDashOnTheHalvesButDoNotSteerThere) {
    SetScheme(1);
    const glm::vec2 before = context->moveDirection;
    auto down = At({100, 300});
    left->OnPointerDown(down);
    left->OnBeginDrag(down);
    // The same 60 px steer the bird in scheme 0; here they only make the flick that is lifted 0.1
    // s later.
    auto moved = At({160, 300});
    left->OnDrag(moved);
    EXPECT_EQ(context->moveDirection, before);
    Wait(0.1);
    left->OnEndDrag(moved);
    EXPECT_EQ(dashes.size(), 1u);
}

TEST_F(TouchControlsTest, WhileOneHalfSteersTheOtherDoesNot) {
    auto down = At({100, 300});
    left->OnPointerDown(down);
    left->OnBeginDrag(down);
    auto east = At({160, 300});
    left->OnDrag(east);
    ASSERT_NEAR(context->moveDirection.x, 1, 1e-5);

    auto otherDown = At({600, 300});
    right->OnPointerDown(otherDown);
    right->OnBeginDrag(otherDown);
    // The second half is turned away as its drag begins, so its later move of 60 px to the west
    // has nothing to steer.
    EXPECT_FALSE(right->dragging);
    auto west = At({540, 300});
    right->OnDrag(west);
    EXPECT_NEAR(context->moveDirection.x, 1, 1e-5);
}

TEST_F(TouchControlsTest, OnePressPopsOnceEvenWhenItEndsAsADragAndAClick) {
    // The gesture sends an end of drag, a pointer up and a click for the same finger, and more
    // than one of them could be taken for a tap.
    Gesture(*left, {100, 300}, {103, 300}, 0.1, true);
    EXPECT_EQ(pops.size(), 1u);
}

TEST_F(TouchControlsTest, GesturesDoNothingWhileDisabledOrPaused) {
    SwipeDashStrat::interact_disable = true;
    Gesture(*right, {500, 300}, {600, 300}, 0.1);
    Gesture(*left, {100, 300}, {100, 300}, 0.1, true);
    // Cleared before the pause, so that the last gesture is stopped by the pause alone. The flag
    // is static and would otherwise reach the tests that follow.
    SwipeDashStrat::interact_disable = false;
    pauseManager->Pause();
    Gesture(*right, {500, 300}, {600, 300}, 0.1);
    EXPECT_TRUE(dashes.empty());
    EXPECT_TRUE(pops.empty());
}

TEST_F(TouchControlsTest, GestureTimesRunInRealTimeThroughAPause) {
    engine.time().timeScale = 0;
    auto down = At({500, 300});
    right->OnPointerDown(down);
    right->OnBeginDrag(down);
    // Ten frames are 0.33 s, just over the 0.3 s limit. Measured in game time the gesture would
    // have lasted no time at all and would dash.
    Frames(10);  // a third of a second of real time, no game time
    auto end = At({600, 300});
    right->OnEndDrag(end);
    engine.time().timeScale = 1;
    EXPECT_TRUE(dashes.empty());
}

TEST_F(TouchControlsTest, TheBirdIgnoresGesturesForAMomentAfterItIsEnabled) {
    bird->AddComponent<PlayerController>();
    // The block is set as the component is added, before a frame has run.
    EXPECT_TRUE(SwipeDashStrat::interact_disable);
    Frames(50);  // 1.67 s
    EXPECT_TRUE(SwipeDashStrat::interact_disable);
    // This makes 55 frames, or 1.83 s, so the block ends somewhere between 1.67 s and there.
    Frames(5);
    EXPECT_FALSE(SwipeDashStrat::interact_disable);
}

TEST_F(TouchControlsTest, LiftingTheFingerAwayFromARiddleKeepsTheBirdFlying) {
    // Half a second without moving is too long for a tap and no drag at all, which leaves only the
    // lifting of the finger to act.
    Gesture(*left, {100, 300}, {100, 300}, 0.5);
    Frames(10);
    EXPECT_EQ(context->currState, MoveState::Normal);
}

TEST_F(TouchControlsTest, TheFixedStickSteersAndFlicksInItsSchemes) {
    SetScheme(1);
    auto down = At({1000, 600});
    // The fixed stick begins its drag without a pointer down before it.
    fixedStick->OnBeginDrag(down);
    EXPECT_TRUE(joysticks->IsDragging());
    auto west = At({900, 600});
    fixedStick->OnDrag(west);
    EXPECT_NEAR(context->moveDirection.x, -1, 1e-5);
    Wait(0.1);
    fixedStick->OnEndDrag(west);
    EXPECT_EQ(dashes.size(), 1u);
    EXPECT_FALSE(joysticks->IsDragging());

    auto press = At({50, 600});
    // The button pops on the press itself and needs neither a release nor a click.
    popButton->OnPointerDown(press);
    EXPECT_EQ(pops.size(), 1u);
}

TEST_F(TouchControlsTest, ClearForgetsDragsCutOffByASceneChange) {
    auto down = At({100, 300});
    left->OnPointerDown(down);
    left->OnBeginDrag(down);
    // Set by hand to stand for a drag whose end event never comes; the left half gets there
    // through real events.
    fixedStick->dragging = true;
    joysticks->Clear();
    EXPECT_FALSE(left->dragging || left->swipping || fixedStick->dragging);
    EXPECT_FALSE(joysticks->IsDragging());
}

TEST_F(TouchControlsTest, AMissingControlMeansNothingIsDragged) {
    left->dragging = true;
    // The left half is marked as dragged, yet the answer is false: one empty reference outweighs a
    // drag on the others.
    joysticks->_RightController = Ref<InteractController>();
    EXPECT_FALSE(joysticks->IsDragging());
}

TEST_F(TouchControlsTest, GalaxyModeForcesTheFloatingStickAndTheTurningView) {
    SetScheme(-1);
    store.SetInt(StoreKey::view_type, 2);
    EXPECT_EQ(ControlSettings::JoystickType(), -1);
    EXPECT_EQ(ControlSettings::ViewType(), 2);
    // The stored choices are not touched; Galaxy mode overrides them when they are asked for.
    gameManager->SetGameState(GameState::Galaxy);
    EXPECT_EQ(ControlSettings::JoystickType(), 0);
    EXPECT_EQ(ControlSettings::ViewType(), 1);
}

TEST_F(TouchControlsTest, TheFixedControlsTakeTheirCornersByScheme) {
    InputSizeController::UpdateSize(1);  // rate 1.2: squares of 300
    struct Case {
        int scheme;
        glm::vec2 stickAnchor, stickPosition, dotAnchor, dotPosition;
    };
    // Scheme 1 puts the stick 90 in from the right and the button 90 in from the left, and -1
    // swaps them. Scheme 0 uses neither and moves both far out of view.
    const Case cases[] = {
        {1, {1, 0}, {-90, 90}, {0, 0}, {90, 90}},
        {-1, {0, 0}, {90, 90}, {1, 0}, {-90, 90}},
        {0, {1, 0}, {9999, -9999}, {1, 0}, {9999, -9999}},
    };
    for (const Case& c : cases) {
        SetScheme(c.scheme);
        for (GameObject* o : {&fixedStick->gameObject(), &popButton->gameObject()}) {
            o->SetActive(false);
            o->SetActive(true);  // they place themselves when enabled
        }
        const auto* stick = fixedStick->gameObject().GetComponent<RectTransform>();
        const auto* dot = popButton->gameObject().GetComponent<RectTransform>();
        EXPECT_EQ(stick->anchorMin, c.stickAnchor) << c.scheme;
        EXPECT_EQ(stick->anchoredPosition(), c.stickPosition) << c.scheme;
        EXPECT_EQ(stick->sizeDelta, glm::vec2(300)) << c.scheme;
        EXPECT_EQ(dot->anchorMin, c.dotAnchor) << c.scheme;
        EXPECT_EQ(dot->anchoredPosition(), c.dotPosition) << c.scheme;
    }
    InputSizeController::UpdateSize(0);
}

TEST_F(TouchControlsTest, TheKnobStaysWithinItsRadius) {
    InputDirectController& stick = *left->joyStick.Get();
    auto down = At({100, 300});
    left->OnPointerDown(down);
    left->OnBeginDrag(down);
    auto far = At({100, 300 + 500});  // far down the screen
    left->OnDrag(far);
    // The finger is 500 px away, but the knob stops at the radius; the direction keeps its full
    // length of 1.
    EXPECT_NEAR(glm::length(stick.knobOffset()), InputDirectController::_mRadius, 1e-3);
    EXPECT_NEAR(stick.InputDirection.y, -1, 1e-5);
    left->OnEndDrag(far);
    EXPECT_EQ(stick.knobOffset(), glm::vec2(0));
}

TEST_F(TouchControlsTest, TheSchemeButtonsLightTheChosenSchemeAndStoreIt) {
    engine.BeginBuild();
    GameObject* panel = engine.CreateObject("SchemePanel");
    auto* manager = panel->AddComponent<DirectStickManager>();
    JoystickDirectBtn* buttons[3];
    for (int i = 0; i < 3; ++i) {
        GameObject* b = CreateUiObject(engine, "SchemeButton", &panel->transform());
        b->AddComponent<Image>();
        buttons[i] = b->AddComponent<JoystickDirectBtn>();
    }
    manager->leftBtn = buttons[0];
    manager->middleBtn = buttons[1];
    manager->rightBtn = buttons[2];
    engine.EndBuild();
    auto alpha = [&](int i) { return buttons[i]->gameObject().GetComponent<Image>()->color.a; };
    // Nothing has been selected yet, so this follows from the scheme 0 the fixture stored. The
    // numbers do not run from left to right: -1 is the left button, 1 the middle and 0 the right.
    EXPECT_FLOAT_EQ(alpha(2), 1);  // scheme 0 is the right-hand button
    manager->SelectOne(-1);
    EXPECT_FLOAT_EQ(alpha(0), 1);
    EXPECT_FLOAT_EQ(alpha(1), 0.2f);
    EXPECT_FLOAT_EQ(alpha(2), 0.2f);
    EXPECT_EQ(store.GetInt(StoreKey::joystick_type), -1);
    manager->SelectOne(1);
    EXPECT_FLOAT_EQ(alpha(1), 1);
    EXPECT_EQ(DirectStickManager::GetDirectType(), 1);
}

TEST(InputSize, TheControlSizeScalesTheSticks) {
    for (auto [size, rate] : {std::pair{0, 1.0f}, {1, 1.2f}, {2, 1.4f}}) {
        InputSizeController::UpdateSize(size);
        EXPECT_FLOAT_EQ(InputSizeController::GetRate(), rate);
    }
    InputSizeController::UpdateSize(0);
}

}  // namespace
}  // namespace qv::test

namespace qv::test {
namespace {

TEST_F(TouchControlsTest, TheSchemeChoiceGoesThroughTheSettingsOwner) {
    auto* settings = managers->AddComponent<UserSettingManager>();
    settings->ReadAndPrepareData();
    settings->view_type = 2;
    engine.BeginBuild();
    auto* manager = engine.CreateObject("SchemePanel")->AddComponent<DirectStickManager>();
    engine.EndBuild();
    // With a settings manager present the choice has to reach its field as well. Written to the
    // store alone, it would be lost when the manager next saves its own values.
    manager->SelectOne(1);
    EXPECT_EQ(settings->joystick_type, 1);
    EXPECT_EQ(ControlSettings::JoystickType(), 1);
    settings->SaveData();  // a later change of another setting keeps the scheme
    EXPECT_EQ(store.GetInt(StoreKey::joystick_type), 1);
    EXPECT_EQ(ControlSettings::ViewType(), 2);
}

}  // namespace
}  // namespace qv::test
