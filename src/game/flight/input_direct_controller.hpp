#pragma once
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace qv {

class InteractController;
class RectTransform;

// The stick itself: a round area whose knob follows the finger within a radius. Positions are
// screen pixels with y down, as pointers report them; InputDirection has y up (north on screen).
class InputDirectController : public Component {
public:
    static inline float _mRadius = 75;  // half the knob's width, taken at start
    static inline float threshold = 5;  // dead zone of the knob and least drag distance
    static inline float swipeThreshold = 10;
    static inline float clickThreshold = 10;

    glm::vec2 InputDirection{0, 1};
    Ref<InteractController> parent;
    Ref<RectTransform> knob;  // the knob, a child of the stick area

    void OnEnable() override;
    void Start() override;

    // Centres the stick on a screen point.
    void MoveTo(glm::vec2 screenPosition);
    void BeginDrag(glm::vec2 screenPosition);
    void Drag(glm::vec2 screenPosition);
    void EndDrag();

    // The knob's offset from the centre, y up.
    glm::vec2 knobOffset() const { return knobOffset_; }
    // The stick's direction for a knob offset: its unit vector, or zero inside the dead zone.
    static glm::vec2 DirectionOf(glm::vec2 offset);
    // A flick: shorter than the swipe time and longer than swipeThreshold; its unit direction, y up.
    static std::optional<glm::vec2> SwipeOf(glm::vec2 startPosition, double startTime, glm::vec2 endPosition,
                                            double endTime);

private:
    void PlaceKnob(glm::vec2 offset);
    float PixelsPerUnit() const;

    glm::vec2 knobOffset_{0};
    glm::vec2 dragStartPointer_{0};
    glm::vec2 dragStartKnob_{0};
};

// Screen pixels (y down) to the y-up plane in which stick and swipe directions are measured.
inline glm::vec2 ScreenUp(glm::vec2 screen) { return {screen.x, -screen.y}; }

}  // namespace qv
