#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_event.hpp"

namespace qv {

// A view that drags its content (a direct child of the viewport) about. Clamped keeps the content
// covering the viewport, Elastic lets it overshoot and springs it back, Unrestricted lets it go
// anywhere; with inertia a flick keeps it sliding. The drag handlers are virtual so a control can
// build on it (a stick whose content is its knob).
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // this object's rectangle when not set
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    UiEvent<glm::vec2> onValueChanged;

    glm::vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = glm::vec2(0); }
    bool dragging() const { return dragging_; }
    // 0 shows the content's left or bottom edge, 1 its right or top edge.
    glm::vec2 normalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void LateUpdate() override;
    void OnDisable() override;

protected:
    RectTransform* View() const;
    // Content and view rectangles in the view's space, with the content's current position.
    bool Bounds(Rect& view, Rect& contentBounds) const;
    // How far the content must move, after moving by delta, to cover the view again.
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void SetContentAnchoredPosition(glm::vec2 position);

private:
    bool dragging_ = false;
    glm::vec2 pointerStartLocal_{0};
    glm::vec2 contentStartPosition_{0};
    glm::vec2 velocity_{0};
    glm::vec2 prevPosition_{0};
    glm::vec2 springVelocity_{0};
    bool hasPrev_ = false;
};

}  // namespace qv
