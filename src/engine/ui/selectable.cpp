/*
 * Works out a widget's state on demand and fades its target graphic's tint toward that state's
 * colour. Of the inputs only the press is stored by these methods; selection and hover are asked
 * of the event system, and interactability is checked up the hierarchy. UpdateTransition moves the
 * fade one step per call, so it has to be called repeatedly to finish.
 */
#include "engine/ui/selectable.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/ui_system.hpp"

namespace qv {

bool Selectable::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    // Starts at this object, so a group on the widget itself counts; a single enabled,
    // non-interactable group on the way up is enough to block it.
    for (const Transform* t = &transform(); t; t = t->parent()) {
        for (const auto& c : t->gameObject().components()) {
            if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->enabled() && !g->interactable) return false;
        }
    }
    return true;
}

Selectable::State Selectable::currentState() const {
    // The order is the priority: a widget both pressed and hovered shows Pressed, and losing
    // interactability overrides both.
    if (!IsInteractable()) return State::Disabled;
    if (pressed_) return State::Pressed;
    if (isSelected()) return State::Selected;
    if (isHovered()) return State::Highlighted;
    return State::Normal;
}

void Selectable::Select() {
    if (UiSystem* ui = gameObject().engine().GetSystem<UiSystem>()) ui->eventSystem().SetSelected(this);
}

bool Selectable::isSelected() const {
    const UiSystem* ui = gameObject().engine().GetSystem<UiSystem>();
    return ui && ui->eventSystem().selected() == this;
}

bool Selectable::isHovered() const {
    const UiSystem* ui = gameObject().engine().GetSystem<UiSystem>();
    return ui && ui->eventSystem().hovered() == this;
}

void Selectable::OnPointerDown(PointerEventData& /*data*/) {
    if (!IsInteractable()) return;
    pressed_ = true;
    Select();
}

// Not gated by IsInteractable, so a widget blocked in mid-press still lets go.
void Selectable::OnPointerUp(PointerEventData& /*data*/) { pressed_ = false; }

void Selectable::UpdateTransition(float realDelta, bool instant) {
    Graphic* g = targetGraphic.Get();
    if (!g || transition != Transition::ColorTint) return;
    glm::vec4 target = colors.normalColor;
    switch (currentState()) {
        case State::Normal: break;
        case State::Highlighted: target = colors.highlightedColor; break;
        case State::Pressed: target = colors.pressedColor; break;
        case State::Selected: target = colors.selectedColor; break;
        case State::Disabled: target = colors.disabledColor; break;
    }
    target = glm::clamp(target * colors.colorMultiplier, glm::vec4(0), glm::vec4(1));
    if (instant || colors.fadeDuration <= 0) {
        g->tint = target;
        return;
    }
    // A full swing of any channel takes fadeDuration.
    const float step = realDelta / colors.fadeDuration;
    // With fadeDuration 0.1 and realDelta 0.02 the step is 0.2: a channel going from 1 to 0.5
    // passes 0.8 and 0.6, then lands exactly.
    g->tint += glm::clamp(target - g->tint, glm::vec4(-step), glm::vec4(step));
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    UpdateTransition(0, true);
}

// Otherwise a widget disabled while held would come back showing Pressed.
void Selectable::OnDisable() { pressed_ = false; }

}  // namespace qv
