/*
 * Chooses stick schemes on the settings page through simulated input and checks that the choice
 * reaches the store, the flight code and the pictures. Each press is two frames, down then up,
 * which go through the input object to the interface system. Scheme numbers are -1, 0 and 1 and
 * also end the names of the scheme objects. SetUp leaves the options page open with the click
 * counter at zero, because the checks compare running totals.
 */
#include <gtest/gtest.h>

#include <string>

#include "../frame/click_counting_music.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/flight/control_settings.hpp"
#include "game/flight/direct_stick_manager.hpp"
#include "game/frame/store_key.hpp"
#include "game/ui/button_group.hpp"
#include "game/ui/lang_manager.hpp"
#include "ui_fixture.hpp"

namespace qv::test {
namespace {

// The settings page of the menu, driven through the interface's own input: touch, mouse, keys
// and the gamepad.
class StickSchemeTest : public UiTest {
protected:
    void SetUp() override {
        engine.AddSystem<UiSystem>(engine, input);
        input.SetScreenSize({1280, 720});
        UiTest::SetUp();
        // Goes in before OpenOptions, which clears the counter once the page is open.
        InstallMusic(&music);
        OpenOptions();
        // Scheme() dereferences its lookup directly and relies on this check.
        for (int idx : {-1, 0, 1}) ASSERT_NE(engine.FindIncludingInactive("StickScheme" + std::to_string(idx)), nullptr);
    }
    // The music is a member and would otherwise still be installed when the fixture dies.
    void TearDown() override { InstallMusic(nullptr); }

    // The menu's settings at the page of options.
    void OpenOptions() {
        SettingsUi().ShowMainSetting();
        for (ButtonGroup* g : engine.FindObjectsOfType<ButtonGroup>()) {
            if (g->type == ButtonGroup::kSetting) g->OffOther(2);
        }
        Frame([](Input&) {});
        clicks = 0;  // opening the page clicked too
    }

    // Runs one frame in the order the input needs: open the input frame, apply the changes, then
    // tick so that the interface sees them. The stamp lies one frame ahead of the engine's clock,
    // which Tick has yet to advance.
    template <class F>
    void Frame(F&& changes) {
        input.BeginFrame(engine.time().unscaledTime + kFrame);
        changes(input);
        engine.Tick(kFrame);
    }
    // Down and up fall in separate frames, so the interface sees a held state in between; Pad and
    // Tap work the same way.
    void PressKey(Key key) {
        Frame([&](Input& in) { in.KeyDown(key); });
        Frame([&](Input& in) { in.KeyUp(key); });
    }
    void Pad(GamepadButton button) {
        Frame([&](Input& in) { in.GamepadButtonDown(button); });
        Frame([&](Input& in) { in.GamepadButtonUp(button); });
    }
    // Aims at the middle of the object: a rectangle from (100, 200) to (300, 260) is tapped at
    // (200, 230). The pointer number tells a finger from the mouse.
    void Tap(const GameObject& o, int pointer) {
        const Rect r = o.GetComponent<RectTransform>()->screenRect();
        const glm::vec2 at = (r.min + r.max) * 0.5f;
        Frame([&](Input& in) { in.PointerDown(pointer, at); });
        Frame([&](Input& in) { in.PointerUp(pointer, at); });
    }
    GameObject& Scheme(int idx) const {
        return *engine.FindIncludingInactive("StickScheme" + std::to_string(idx));
    }
    // The lit stick of a scheme's picture.
    float Lit(int idx) const {
        // The alpha of the stick image tells the state: 1 for the chosen scheme, 0.2 for the
        // others.
        return Scheme(idx).GetComponentInChildren<JoystickDirectBtn>(true)->gameObject().GetComponent<Image>()->color.a;
    }
    // The expected clicks are the total since the page was opened, not those of the last choice.
    // Moving the focus must therefore stay silent.
    void ExpectChosen(int idx, int expectedClicks, const char* how) {
        EXPECT_EQ(store.GetInt(StoreKey::joystick_type), idx) << how;
        EXPECT_EQ(ControlSettings::JoystickType(), idx) << how;
        EXPECT_EQ(clicks, expectedClicks) << how << ": one button sound";
        for (int other : {-1, 0, 1}) EXPECT_FLOAT_EQ(Lit(other), other == idx ? 1.0f : 0.2f) << how << " " << other;
    }

    Input input;
    ClickCountingMusic music;
    // An alias, so clearing it in OpenOptions clears the music's own counter.
    int& clicks = music.clicks;
};

TEST_F(StickSchemeTest, EverySchemeCanBeChosenByTouchMouseKeysAndGamepad) {
    ASSERT_TRUE(Scheme(0).activeInHierarchy());
    EXPECT_FLOAT_EQ(Lit(0), 1) << "the floating stick is the first launch's scheme";

    Tap(Scheme(1), 0);  // a finger
    ExpectChosen(1, 1, "touch");
    Tap(Scheme(-1), kMousePointerId);
    ExpectChosen(-1, 2, "mouse");

    // Keys: from the joystick size button across the row.
    UiSystem::Current()->eventSystem().SetSelected(
        engine.FindIncludingInactive("StickTypeBtn")->GetComponentInChildren<Selectable>());
    // Two steps right from the size button reach scheme 1. The three key presses add a single
    // click, for the choice itself.
    PressKey(Key::Right);
    PressKey(Key::Right);
    PressKey(Key::Enter);
    ExpectChosen(1, 3, "keys");
    // The gamepad goes on from where the keys left the focus. One step further right is scheme 0,
    // so the row is not in numeric order.
    Pad(GamepadButton::DpadRight);
    Pad(GamepadButton::South);
    ExpectChosen(0, 4, "gamepad");
}

TEST_F(StickSchemeTest, TheChoiceIsKeptAndShownWhenTheSettingsOpenAgain) {
    // Scheme -1 differs from the first launch's 0, so falling back to the default at any later
    // point would show.
    Tap(Scheme(-1), 0);
    SettingsUi().ReturnToMainFromMainSetting();
    OpenOptions();
    EXPECT_FLOAT_EQ(Lit(-1), 1);
    EXPECT_FLOAT_EQ(Lit(0), 0.2f);
    UserSettingManager::Instance().ReadAndPrepareData();
    EXPECT_EQ(UserSettingManager::Instance().joystick_type, -1);
}

// The fixed stick and its pop button live on across scenes and were placed for the scheme of
// their first showing: a choice in the menu must still move them before the next flight.
TEST_F(StickSchemeTest, TheFixedControlsTakeTheNewSchemesCornersForTheNextFlight) {
    Tap(Scheme(1), 0);
    SettingsUi().ReturnToMainFromMainSetting();
    PlayJourney();
    const auto* stick = engine.FindIncludingInactive("FixedStick")->GetComponent<RectTransform>();
    const auto* pop = engine.FindIncludingInactive("PopButton")->GetComponent<RectTransform>();
    EXPECT_EQ(stick->anchorMin, glm::vec2(1, 0)) << "bottom right";
    // The offset counts from the anchored corner: 90 units inwards from the right edge and 90 up
    // from the bottom.
    EXPECT_EQ(stick->anchoredPosition(), glm::vec2(-90, 90));
    EXPECT_EQ(pop->anchorMin, glm::vec2(0, 0)) << "bottom left";
}

}  // namespace
}  // namespace qv::test
