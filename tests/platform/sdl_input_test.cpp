/*
 * Feeds hand-built SDL events through SdlInput::Apply and checks the state that Input then
 * reports. No window or device is needed: the fixture supplies the window and drawable sizes
 * itself and begins a frame before the events arrive. Presses and releases are judged per frame,
 * so a test that needs a later frame calls BeginFrame again.
 */
#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "platform/window/sdl_input.hpp"

namespace qv {
namespace {

SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window, not in units: (0.5, 0.25) on the 800 x
// 600 drawable is pixel (400, 150).
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

class SdlInputTest : public ::testing::Test {
protected:
    SdlInputTest() {
        // A high-density window: 400 x 300 units drawn as 800 x 600 pixels.
        sdl.SetSizes({400, 300}, {800, 600});
        input.BeginFrame(0);
    }
    SdlInput sdl;
    Input input;
};

TEST_F(SdlInputTest, MouseAndFingersArriveInDrawablePixels) {
    sdl.Apply(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 50), input);
    EXPECT_TRUE(input.IsPointerHeld(kMousePointerId));
    EXPECT_EQ(input.pointerPosition(), glm::vec2(200, 100));
    // Right button and the mouse events SDL makes up from touches are not pointers.
    sdl.Apply(MouseButton(SDL_MOUSEBUTTONUP, 100, 50, 0, SDL_BUTTON_RIGHT), input);
    EXPECT_TRUE(input.IsPointerHeld(kMousePointerId));
    sdl.Apply(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID), input);
    // Still just the first left press: neither the right button's release nor the touch-made press
    // was recorded.
    EXPECT_EQ(input.pointerChanges().size(), 1u);
    sdl.Apply(MouseButton(SDL_MOUSEBUTTONUP, 100, 50), input);
    EXPECT_FALSE(input.pointerHeld());

    sdl.Apply(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), input);
    ASSERT_EQ(input.touches().size(), 1u);
    EXPECT_EQ(input.touches()[0].position, glm::vec2(400, 150));
    sdl.Apply(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f), input);
    // Moving from 0.25 to 0.5 of a 600-pixel height is 150 pixels.
    EXPECT_EQ(input.touches()[0].delta, glm::vec2(0, 150));
    sdl.Apply(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f), input);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
}

TEST_F(SdlInputTest, KeysIgnoreRepeatsAndFocusLossReleasesEverything) {
    sdl.Apply(KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE), input);
    sdl.Apply(KeyEvent(SDL_KEYDOWN, SDLK_a), input);
    sdl.Apply(KeyEvent(SDL_KEYDOWN, SDLK_KP_ENTER), input);
    EXPECT_TRUE(input.GetKeyDown(Key::Escape));
    EXPECT_TRUE(input.GetKey(Key::A));
    EXPECT_TRUE(input.GetKey(Key::Enter));
    // A new frame ends the first press's "down" state while A stays held, so a repeat wrongly
    // taken as a press would show up below.
    input.BeginFrame(0.1);
    sdl.Apply(KeyEvent(SDL_KEYDOWN, SDLK_a, 1), input);
    EXPECT_FALSE(input.GetKeyDown(Key::A));
    sdl.Apply(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1), input);

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    sdl.Apply(focus, input);
    EXPECT_FALSE(input.GetKey(Key::A));
    // Losing focus counts as a release in this frame, though no key-up event was sent.
    EXPECT_TRUE(input.GetKeyUp(Key::Escape));
    EXPECT_FALSE(input.pointerHeld());
}

TEST_F(SdlInputTest, ControllerSticksPointUpAndButtonsMapByPosition) {
    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // SDL's stick y grows downward, so the sign is flipped. The negative range is one step longer
    // than the positive: dividing by 32767 alone would give about 1.00003, not 1.
    axis.caxis.value = -32768;  // pushed forward
    sdl.Apply(axis, input);
    EXPECT_FLOAT_EQ(input.leftStick().y, 1);
    SDL_Event button{};
    button.type = SDL_CONTROLLERBUTTONDOWN;
    // SDL names buttons after the Xbox layout, where B is the right-hand one, hence East.
    button.cbutton.button = SDL_CONTROLLER_BUTTON_B;
    sdl.Apply(button, input);
    EXPECT_TRUE(input.GetButtonDown(GamepadButton::East));
}

}  // namespace
}  // namespace qv
