/*
 * Turns presses, drags and navigation steps into a limited value and shows it by moving the
 * anchors of the fill and the handle. Value changes meet in Set, which limits the number, drops it
 * if nothing changed, moves the parts and only then tells listeners. Pointer positions are
 * measured along the rectangle Track picks, so dragging has no effect until that has been laid
 * out.
 */
#include "engine/ui/slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.hpp"

namespace qv {

// The limits may be given in either order; std::clamp needs the lower one first.
float Slider::Clamp(float v) const {
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::Set(float v, bool notify) {
    v = Clamp(v);
    // Also ends the recursion when a listener sets the same value again.
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    const int a = axis();
    // RightToLeft at 0.25 gives n = 0.75: the fill spans 0.75 to 1 and the handle sits at 0.75.
    const float n = reversed() ? 1 - normalizedValue() : normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin[a] = reversed() ? n : 0;
        fill->anchorMax[a] = reversed() ? 1 : n;
    }
    if (RectTransform* handle = handleRect.Get()) handle->anchorMin[a] = handle->anchorMax[a] = n;
}

RectTransform* Slider::Track() const {
    for (RectTransform* part : {handleRect.Get(), fillRect.Get()}) {
        if (!part) continue;
        if (Transform* p = part->transform().parent()) {
            if (auto* rt = p->gameObject().GetComponent<RectTransform>()) return rt;
        }
    }
    return GetComponent<RectTransform>();
}

void Slider::UpdateDrag(const PointerEventData& data) {
    RectTransform* track = Track();
    if (!track || !track->laidOut()) return;
    const int a = axis();
    const Rect r = track->rect();
    const float length = r.size()[a];
    if (length <= 0) return;
    const float along = track->ScreenToLocal(data.position)[a] - grabOffset_;
    // On a track from -100 to 100, a point at 50 gives 150 / 200 = 0.75, or 0.25 when reversed.
    float n = std::clamp((along - r.min[a]) / length, 0.0f, 1.0f);
    if (reversed()) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (!IsInteractable()) return;
    grabOffset_ = 0;
    // Pressed on the handle: keep the grab point under the finger. Elsewhere: jump to the finger.
    RectTransform* handle = handleRect.Get();
    RectTransform* track = Track();
    if (handle && track && handle->laidOut() && handle->ContainsScreenPoint(data.position)) {
        const int a = axis();
        const glm::vec2 handleCentre = handle->layoutRect().center();  // in the track's space
        const glm::vec2 trackPivot = track->layoutRect().min - track->rect().min;
        // With a track pivot at 140 and a handle centre at 190, the handle is 50 from the pivot; a
        // press at 53 stores 3, which UpdateDrag subtracts again.
        grabOffset_ = track->ScreenToLocal(data.position)[a] - (handleCentre[a] - trackPivot[a]);
        return;
    }
    UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) UpdateDrag(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

bool Slider::OnNavigate(glm::ivec2 dir) {
    const int a = axis();
    const int step = dir[a] * (reversed() ? -1 : 1);
    if (step == 0 || !IsInteractable()) return false;
    const float delta = wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f;
    SetValue(value_ + float(step) * delta);
    // Used even when the value is already at its limit, so the focus stays here.
    return true;
}

}  // namespace qv
