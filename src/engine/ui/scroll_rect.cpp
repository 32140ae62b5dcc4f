/*
 * Scrolls content by moving its anchored position, from the drag handlers while a pointer holds it
 * and from LateUpdate otherwise. Both measure the gap at the view's edges with CalculateOffset,
 * which relies on Bounds, and write through SetContentAnchoredPosition, which holds a locked axis
 * still. During a drag LateUpdate only samples the velocity, which then drives the slide after
 * release. It also compares positions between frames to report changes, whoever made them.
 */
#include "engine/ui/scroll_rect.hpp"

#include <cmath>

#include "engine/core/time.hpp"

namespace qv {
namespace {

// Overshoot shown for a pull of `over` past the edge: less and less as the pull grows.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return over;
    // Approaches viewSize but stays below it: a pull of 100 in a view of 200 shows (1 - 1 / 1.275)
    // * 200, about 43.
    return (1 - 1 / (std::abs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// A critically damped spring toward target that settles in about smoothTime.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for positive x, so a long frame can't make
    // the spring blow up.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // True once the step has reached or passed the target from either side; stopping there
    // prevents oscillation.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}

}  // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

bool ScrollRect::Bounds(Rect& view, Rect& bounds) const {
    RectTransform* c = content.Get();
    RectTransform* v = View();
    // Place reads the view's stored results, so without a current layout there is nothing valid to
    // measure.
    if (!c || !v || !v->laidOut()) return false;
    // Re-place the content so that a move earlier in this frame is seen.
    c->Place(*v);
    view = v->layoutRect();
    // The content's rectangle in the view's space (it is the view's direct child).
    const Rect cr = c->layoutRect();
    // layoutRect leaves out the content's own scale, so it is applied about the pivot here.
    const glm::vec2 s = glm::vec2(c->transform().localScale());
    const glm::vec2 p = cr.min + (cr.max - cr.min) * c->pivot;
    bounds = {p + (cr.min - p) * s, p + (cr.max - p) * s};
    // Content smaller than the view is treated as the view's size about its pivot.
    for (int a = 0; a < 2; ++a) {
        const float excess = view.size()[a] - bounds.size()[a];
        if (excess > 0) {
            // Content 60 high in a view of 100 with pivot y 1 grows by 40 at the bottom only, so a
            // short list rests at the top.
            bounds.min[a] -= excess * c->pivot[a];
            bounds.max[a] += excess * (1 - c->pivot[a]);
        }
    }
    return true;
}

glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset{0};
    if (movementType == MovementType::Unrestricted) return offset;
    Rect view, bounds;
    if (!Bounds(view, bounds)) return offset;
    const bool axes[2] = {horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
        if (!axes[a]) continue;
        const float lo = bounds.min[a] + delta[a];
        const float hi = bounds.max[a] + delta[a];
        // With a view of 0..100 and content moved to 10..160, the offset is -10. One correction is
        // enough, because Bounds makes the content at least as large as the view.
        if (lo > view.min[a]) {
            offset[a] = view.min[a] - lo;
        } else if (hi < view.max[a]) {
            offset[a] = view.max[a] - hi;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    const glm::vec2 now = c->anchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position != now) c->SetAnchoredPosition(position);
}

glm::vec2 ScrollRect::normalizedPosition() const {
    Rect view, bounds;
    glm::vec2 out{0};
    if (!Bounds(view, bounds)) return out;
    for (int a = 0; a < 2; ++a) {
        const float hidden = bounds.size()[a] - view.size()[a];
        // Content of 300 in a view of 100 hides 200; with its min 50 below the view's, the result
        // is 0.25. With nothing hidden there is no fraction, so the side it is displaced to
        // decides.
        out[a] = hidden <= 0 ? (view.min[a] > bounds.min[a] ? 1.0f : 0.0f) : (view.min[a] - bounds.min[a]) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    Rect view, bounds;
    RectTransform* c = content.Get();
    if (!c || !Bounds(view, bounds)) return;
    glm::vec2 anchored = c->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
        const float hidden = bounds.size()[a] - view.size()[a];
        const float wantedMin = view.min[a] - position[a] * hidden;
        // Moving the anchored position shifts the bounds by the same amount, so the difference can
        // be added directly.
        anchored[a] += wantedMin - bounds.min[a];
    }
    SetContentAnchoredPosition(anchored);
    velocity_ = glm::vec2(0);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*data*/) { velocity_ = glm::vec2(0); }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* v = View();
    RectTransform* c = content.Get();
    if (!isActiveAndEnabled() || !v || !c) return;
    // Measured in the view's space, since the content's own space moves with the drag. OnDrag
    // works from these two starting values, so rounding doesn't build up between events.
    pointerStartLocal_ = v->ScreenToLocal(data.position);
    contentStartPosition_ = c->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* v = View();
    RectTransform* c = content.Get();
    if (!dragging_ || !isActiveAndEnabled() || !v || !c) return;
    const glm::vec2 delta = v->ScreenToLocal(data.position) - pointerStartLocal_;
    glm::vec2 position = contentStartPosition_ + delta;
    const glm::vec2 offset = CalculateOffset(position - c->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        Rect view, bounds;
        Bounds(view, bounds);
        for (int a = 0; a < 2; ++a) {
            // The position is already back at the edge, and this returns a reduced part of the
            // overshoot: for offset -100 in a view of 200 it ends about 43 past the edge.
            if (offset[a] != 0) position[a] -= RubberDelta(offset[a], view.size()[a]);
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& /*data*/) { dragging_ = false; }

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = springVelocity_ = glm::vec2(0);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    const float dt = float(Time::Get().unscaledDeltaTime);
    // The velocity sample below divides by dt.
    if (dt <= 0) return;
    glm::vec2 position = c->anchoredPosition();
    if (!dragging_) {
        const glm::vec2 offset = CalculateOffset(glm::vec2(0));
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && offset[a] != 0) {
                // Out of bounds the spring takes over from inertia, whose velocity is dropped so
                // the two don't compete.
                position[a] = SmoothDamp(position[a], position[a] + offset[a], springVelocity_[a], elasticity, dt);
                velocity_[a] = 0;
            } else if (inertia) {
                // The power makes the decay independent of frame rate: at 0.135, 1000 units per
                // second falls to 135 after one second. The cutoff below ends the otherwise
                // endless creep.
                velocity_[a] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[a]) < 1) velocity_[a] = 0;
                position[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0;
            }
        }
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    } else if (inertia && hasPrev_) {
        const glm::vec2 moved = (c->anchoredPosition() - prevPosition_) / dt;
        // Blending evens out jittery pointer steps: a 1/60 s frame weighs 1/6. The cap keeps
        // frames over 0.1 s from overshooting the sample.
        velocity_ = glm::mix(velocity_, moved, std::min(1.0f, dt * 10));
    }
    const glm::vec2 now = c->anchoredPosition();
    if (hasPrev_ && now != prevPosition_) onValueChanged.Invoke(normalizedPosition());
    prevPosition_ = now;
    hasPrev_ = true;
}

}  // namespace qv
