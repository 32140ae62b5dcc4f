#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/pointer_events.hpp"

namespace qv {

class RectTransform;

// Colours laid over a selectable's target graphic in each of its states.
struct ColorBlock {
    glm::vec4 normalColor{1, 1, 1, 1};
    glm::vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1};
    glm::vec4 selectedColor{0.96f, 0.96f, 0.96f, 1};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;  // real seconds
};

// A widget the player can press or focus with the keyboard or a gamepad: the base of buttons,
// toggles and sliders. It is interactable when its own flag and every canvas group above allow it.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class Transition { None, ColorTint };
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;  // the graphic on this object when not set

    bool IsInteractable() const;
    State currentState() const;
    // Gives this widget the keyboard and gamepad focus.
    void Select();
    bool isSelected() const;
    bool isHovered() const;
    bool isPressed() const { return pressed_; }

    // A direction from keyboard or gamepad navigation while focused; true when the widget used it
    // itself (a slider's left and right) instead of moving the focus.
    virtual bool OnNavigate(glm::ivec2 /*direction*/) { return false; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

    // Moves the target graphic's tint toward the current state's colour; the UI system calls this
    // once a frame before painting.
    void UpdateTransition(float realDelta, bool instant = false);

    void Awake() override;
    void OnDisable() override;

private:
    bool pressed_ = false;
};

}  // namespace qv
