/*
 * Routes SDL events to the engine's input. Apply picks a branch by event type, translates SDL's
 * codes through the three lookup functions and calls the matching method of Input; a lookup that
 * ends in Unknown or Count drops the event, yet Apply still reports it as handled. Pointer
 * positions depend on the two scales kept by SetSizes, so it has to run before the first pointer
 * event and again after a resize. One controller is held at a time.
 */
#include "platform/window/sdl_input.hpp"

#include <algorithm>

#include "engine/input/input.hpp"

namespace qv {
namespace {

// Letters, digits and function keys are mapped by their distance from the start of their range,
// which relies on Key listing each group in the same unbroken order as SDL. SDLK_c, for instance,
// lies 2 after SDLK_a and becomes Key::A + 2.
Key KeyOf(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return Key(int(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return Key(int(Key::Num0) + (code - SDLK_0));
    if (code >= SDLK_F1 && code <= SDLK_F12) return Key(int(Key::F1) + (code - SDLK_F1));
    switch (code) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftCtrl;
        case SDLK_RCTRL: return Key::RightCtrl;
        case SDLK_LALT: return Key::LeftAlt;
        case SDLK_RALT: return Key::RightAlt;
        default: return Key::Unknown;
    }
}

GamepadButton ButtonOf(Uint8 b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: return GamepadButton::South;
        case SDL_CONTROLLER_BUTTON_B: return GamepadButton::East;
        case SDL_CONTROLLER_BUTTON_X: return GamepadButton::West;
        case SDL_CONTROLLER_BUTTON_Y: return GamepadButton::North;
        case SDL_CONTROLLER_BUTTON_BACK: return GamepadButton::Back;
        case SDL_CONTROLLER_BUTTON_GUIDE: return GamepadButton::Guide;
        case SDL_CONTROLLER_BUTTON_START: return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return GamepadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return GamepadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return GamepadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GamepadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GamepadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GamepadButton::DpadRight;
        default: return GamepadButton::Count;
    }
}

GamepadAxis AxisOf(Uint8 a) {
    switch (a) {
        case SDL_CONTROLLER_AXIS_LEFTX: return GamepadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY: return GamepadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX: return GamepadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY: return GamepadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return GamepadAxis::LeftTrigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return GamepadAxis::RightTrigger;
        default: return GamepadAxis::Count;
    }
}

}  // namespace

SdlInput::SdlInput() {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

SdlInput::~SdlInput() {
    // The removal branch of Apply nulls the pointer after closing, so a controller unplugged
    // earlier is not closed a second time here.
    if (controller_) SDL_GameControllerClose(controller_);
}

void SdlInput::SetSizes(glm::ivec2 windowSize, glm::ivec2 drawableSize) {
    // Both sizes are held to at least 1, so a window of size 0 can't cause a division by zero. A
    // 1280x720 window with a 2560x1440 drawable gives a factor of 2 on each axis, and a mouse at
    // (100, 50) lands on pixel (200, 100).
    drawable_ = glm::max(glm::vec2(drawableSize), glm::vec2(1));
    pixelsPerUnit_ = drawable_ / glm::max(glm::vec2(windowSize), glm::vec2(1));
}

void SdlInput::OpenController(int deviceIndex, Input& input) {
    // The first controller keeps its place: one added while another is open is ignored. If opening
    // fails, the pointer stays null and a later add event can try again.
    if (controller_ || !SDL_IsGameController(deviceIndex)) return;
    controller_ = SDL_GameControllerOpen(deviceIndex);
    input.SetGamepadConnected(controller_ != nullptr);
}

bool SdlInput::Apply(const SDL_Event& e, Input& input) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches also arrive as synthetic mouse events; the finger events stand for them.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
            const glm::vec2 at = glm::vec2(e.button.x, e.button.y) * pixelsPerUnit_;
            if (e.type == SDL_MOUSEBUTTONDOWN) input.PointerDown(kMousePointerId, at);
            else input.PointerUp(kMousePointerId, at);
            return true;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) {
                input.PointerMove(kMousePointerId, glm::vec2(e.motion.x, e.motion.y) * pixelsPerUnit_);
            }
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL's finger ids are 64 bits wide; keeping the low 31 gives a non-negative int that
            // stays the same for a finger's down, motion and up.
            const int finger = int(e.tfinger.fingerId & 0x7fffffff);
            // SDL gives touch positions as fractions of the window, so they scale by the drawable
            // size itself: x 0.5 on a width of 2560 pixels is 1280.
            const glm::vec2 at = glm::vec2(e.tfinger.x, e.tfinger.y) * drawable_;
            if (e.type == SDL_FINGERDOWN) input.PointerDown(finger, at);
            else if (e.type == SDL_FINGERMOTION) input.PointerMove(finger, at);
            else input.PointerUp(finger, at);
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key sends repeats; dropping them leaves one KeyDown per press.
            if (e.key.repeat) return true;
            const Key key = KeyOf(e.key.keysym.sym);
            if (key == Key::Unknown) return true;
            if (e.type == SDL_KEYDOWN) input.KeyDown(key);
            else input.KeyUp(key);
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED:
            OpenController(e.cdevice.which, input);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            // For a removal, which holds the joystick's instance id, while for an addition it is a
            // device index, hence the lookup here. Losing some other controller leaves the open
            // one alone.
            if (controller_ && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_)) == e.cdevice.which) {
                SDL_GameControllerClose(controller_);
                controller_ = nullptr;
                input.SetGamepadConnected(false);
            }
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const GamepadButton b = ButtonOf(e.cbutton.button);
            if (b == GamepadButton::Count) return true;
            if (e.type == SDL_CONTROLLERBUTTONDOWN) input.GamepadButtonDown(b);
            else input.GamepadButtonUp(b);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const GamepadAxis a = AxisOf(e.caxis.axis);
            if (a == GamepadAxis::Count) return true;
            // The raw range is -32768 to 32767, so the lowest value divides to just under -1 and
            // is clamped.
            float v = std::clamp(float(e.caxis.value) / 32767.0f, -1.0f, 1.0f);
            // SDL's sticks point y down; the engine's push forward for +y.
            if (a == GamepadAxis::LeftY || a == GamepadAxis::RightY) v = -v;
            input.SetGamepadAxis(a, v);
            return true;
        }
        case SDL_WINDOWEVENT:
            // Once focus is gone, key-up events can go to another window, which would leave keys
            // held. The event is not claimed, so the caller can still react to it.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.ReleaseAll();
            return false;
        default:
            return false;
    }
}

}  // namespace qv
