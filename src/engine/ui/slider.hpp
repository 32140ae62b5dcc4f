#pragma once
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace qv {

class RectTransform;

// A value between minValue and maxValue, set by pressing or dragging along the slider (or by the
// arrow keys while focused). The fill stretches from the start to the value; the handle sits on it.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * n); }

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    bool OnNavigate(glm::ivec2 direction) override;
    void OnEnable() override { UpdateVisuals(); }
    // Parts set after the value still show it.
    void LateUpdate() override { UpdateVisuals(); }

private:
    int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    float Clamp(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    // The rectangle the value is read against: the handle's parent, else the fill's, else this one.
    RectTransform* Track() const;
    void UpdateDrag(const PointerEventData& data);

    float value_ = 0;
    float grabOffset_ = 0;  // where on the handle it was grabbed, so the handle does not jump
};

}  // namespace qv
