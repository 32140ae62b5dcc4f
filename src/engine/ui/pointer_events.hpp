#pragma once
#include <glm/glm.hpp>

#include "engine/core/handle.hpp"
#include "engine/input/input.hpp"

namespace qv {

class GameObject;

// What a widget learns about one pointer's gesture. Positions are screen pixels, y down (flip y,
// or convert with RectTransform::ScreenToLocal, to read "up" as positive).
struct PointerEventData {
    int pointerId = kMousePointerId;
    glm::vec2 position{0};
    glm::vec2 delta{0};          // moved since the previous event of this pointer
    glm::vec2 pressPosition{0};  // where it went down
    double time = 0;             // real time of this event
    double pressTime = 0;        // real time it went down
    double clickTime = 0;        // real time of the last press (for double taps)
    int clickCount = 0;          // presses in quick succession on the same target
    bool dragging = false;
    bool useDragThreshold = true;  // a widget may start its drag at once (sliders do)
    ObjectRef pointerPress;        // the object that took the press
    ObjectRef pointerDrag;         // the object that takes the drag
    ObjectRef hitObject;           // the topmost widget under the pointer now
};

// A component that implements one of these gets the event when it is on the object under the
// pointer, or the nearest parent that implements it.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
// Keyboard and gamepad: Enter or the south button on the focused widget.
class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit() = 0;
};

}  // namespace qv
