/*
 * Turns single pointer, key and gamepad events into state that can be polled for a frame, plus an
 * ordered list of pointer changes. What is held lasts from press to release, while the down and up
 * flags last until the next BeginFrame. Presses of something already held and releases of
 * something not held set no flags, so each flag stands for a real change.
 */
#include "engine/input/input.hpp"

#include <algorithm>

namespace qv {

void Input::BeginFrame(double realTime) {
    now_ = realTime;
    pointerDown_ = pointerUp_ = false;
    changes_.clear();
    // Lifted fingers go before the loop below, which would otherwise turn them back into resting
    // ones.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.delta = glm::vec2(0);
    }
    keysDown_.reset();
    keysUp_.reset();
    buttonsDown_.reset();
    buttonsUp_.reset();
}

// The result points into touches_, so it is good only until that list grows or shrinks.
Touch* Input::FindTouch(int fingerId) {
    for (Touch& t : touches_) {
        if (t.fingerId == fingerId) return &t;
    }
    return nullptr;
}

void Input::Record(PointerChange::Kind kind, int pointerId, glm::vec2 position) {
    changes_.push_back({kind, pointerId, position, now_});
}

bool Input::IsPointerHeld(int pointerId) const {
    return std::find(held_.begin(), held_.end(), pointerId) != held_.end();
}

void Input::PointerDown(int pointerId, glm::vec2 position) {
    if (IsPointerHeld(pointerId)) {
        // A second press without a release (a lost event): treat it as a move.
        PointerMove(pointerId, position);
        return;
    }
    held_.push_back(pointerId);
    // The first press while there is no primary takes the role. When the primary lifts, another
    // finger still down is not promoted; the next press is.
    if (!primaryId_) {
        primaryId_ = pointerId;
        pointerPosition_ = position;
        pointerDown_ = true;
        pointerDownTime_ = now_;
    }
    if (pointerId != kMousePointerId) {
        Touch* t = FindTouch(pointerId);
        // A finger that lifted and pressed again within one frame reuses its ended entry, so there
        // is one entry per finger; the change list still shows both steps.
        if (!t) t = &touches_.emplace_back();
        *t = Touch{pointerId, position, glm::vec2(0), TouchPhase::Began, now_};
    }
    Record(PointerChange::Kind::Down, pointerId, position);
}

void Input::PointerMove(int pointerId, glm::vec2 position) {
    // A mouse moving without a button still moves the pointer; a finger only exists while down.
    if (primaryId_ == pointerId || (!primaryId_ && pointerId == kMousePointerId)) pointerPosition_ = position;
    if (Touch* t = FindTouch(pointerId); t && t->phase != TouchPhase::Ended) {
        // Moves within a frame add up: from 10 to 14 to 20 gives 4 + 6 = 10.
        t->delta += position - t->position;
        t->position = position;
        // A finger that began this frame stays Began even if it moves, so the press is not hidden.
        if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
    }
    Record(PointerChange::Kind::Move, pointerId, position);
}

void Input::PointerUp(int pointerId, glm::vec2 position) {
    if (!IsPointerHeld(pointerId)) return;  // a release we never saw pressed
    std::erase(held_, pointerId);
    if (primaryId_ == pointerId) {
        primaryId_.reset();
        pointerPosition_ = position;
        pointerUp_ = true;
        pointerUpTime_ = now_;
    }
    if (Touch* t = FindTouch(pointerId)) {
        t->delta += position - t->position;
        t->position = position;
        t->phase = TouchPhase::Ended;
    }
    Record(PointerChange::Kind::Up, pointerId, position);
}

void Input::ReleaseAll() {
    // Works on a copy because PointerUp removes entries from held_.
    const std::vector<int> held = held_;
    for (int id : held) {
        glm::vec2 at = pointerPosition_;
        if (const Touch* t = FindTouch(id)) at = t->position;
        PointerUp(id, at);
    }
    for (size_t k = 0; k < kKeys; ++k) {
        // Going through KeyUp sets the up flags, so the game sees these as ordinary releases.
        if (keys_.test(k)) KeyUp(Key(k));
    }
    for (size_t b = 0; b < kButtons; ++b) {
        if (buttons_.test(b)) GamepadButtonUp(GamepadButton(b));
    }
    axes_.fill(0);
}

// A press and release in the same frame leave both the down and up flags set while GetKey is
// already false.
void Input::KeyDown(Key key) {
    if (key == Key::Unknown || keys_.test(size_t(key))) return;  // key repeat is not a new press
    keys_.set(size_t(key));
    keysDown_.set(size_t(key));
}

void Input::KeyUp(Key key) {
    if (!keys_.test(size_t(key))) return;
    keys_.reset(size_t(key));
    keysUp_.set(size_t(key));
}

void Input::GamepadButtonDown(GamepadButton button) {
    // The range check comes first because testing a bitset beyond its size throws.
    if (button >= GamepadButton::Count || buttons_.test(size_t(button))) return;
    buttons_.set(size_t(button));
    buttonsDown_.set(size_t(button));
}

void Input::GamepadButtonUp(GamepadButton button) {
    if (button >= GamepadButton::Count || !buttons_.test(size_t(button))) return;
    buttons_.reset(size_t(button));
    buttonsUp_.set(size_t(button));
}

void Input::SetGamepadAxis(GamepadAxis axis, float value) {
    if (axis >= GamepadAxis::Count) return;
    const bool trigger = axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger;
    // A trigger has no negative side, so -0.2 becomes 0 there but stays -0.2 on a stick.
    axes_[size_t(axis)] = std::clamp(value, trigger ? 0.0f : -1.0f, 1.0f);
}

void Input::SetGamepadConnected(bool connected) {
    gamepadConnected_ = connected;
    if (!connected) {
        // Buttons held at the moment of unplugging are released here, so they do not stay held.
        for (size_t b = 0; b < kButtons; ++b) {
            if (buttons_.test(b)) GamepadButtonUp(GamepadButton(b));
        }
        axes_.fill(0);
    }
}

}  // namespace qv
