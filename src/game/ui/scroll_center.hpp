#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/pointer_events.hpp"

namespace qv {

class LayoutGroup;
class RectTransform;
class ScrollRect;

enum class ScrollDir { Horizontal = 0, Vertical = 1 };

// A scroll list that snaps: when a drag ends, the content glides until the child nearest the
// view's centre sits in the middle.
class ScrollCenter : public Component, public IBeginDragHandler, public IEndDragHandler {
public:
    ScrollDir Dir = ScrollDir::Horizontal;
    float MoveToCenterSpeed = 10;
    std::vector<float> _childrenPos;
    float _targetPos = 0;
    int _curCenterChildIndex = -1;
    bool _isCentering = false;

    GameObject* CurCenterChildItem() const;

    void Awake() override;
    void Update() override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    // The content positions that centre each child.
    void ComputeChildrenPos();

private:
    Ref<ScrollRect> scroll_;
    Ref<RectTransform> content_;
    Ref<LayoutGroup> layout_;
};

}  // namespace qv
