/*
 * Snaps a scroll list to a child after a drag. OnEndDrag works out the content position that would
 * centre each active child, picks the nearest as the target, and Update then glides the content
 * there. OnBeginDrag cancels a running glide. Awake must have found the scroll rect, its content
 * and a layout group, or no snap happens.
 */
#include "game/ui/scroll_center.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"

namespace qv {

namespace {
// Each step covers only a share of the way left, so the glide needs a distance at which it counts
// as arrived.
constexpr float kArrived = 0.01f;
}  // namespace

void ScrollCenter::Awake() {
    scroll_ = GetComponent<ScrollRect>();
    ScrollRect* scroll = scroll_.Get();
    if (!scroll) {
        Log::Error("ScrollRect is null");
        return;
    }
    content_ = scroll->content;
    if (RectTransform* content = content_.Get()) layout_ = content->gameObject().GetComponent<LayoutGroup>();
    if (!layout_) Log::Error("LayoutGroup component is null");
    // Centring the first or last child can take the content past the view's edge, which a limit on
    // movement would undo.
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
}

void ScrollCenter::ComputeChildrenPos() {
    // Cleared first, so each early return leaves an empty list, which OnEndDrag takes as nothing
    // to snap to.
    _childrenPos.clear();
    RectTransform* content = content_.Get();
    LayoutGroup* layout = layout_.Get();
    const auto* view = GetComponent<RectTransform>();
    if (!content || !layout || !view) return;
    const glm::vec2 viewSize = view->rect().size();
    std::vector<glm::vec2> sizes;
    for (Transform* child : content->transform().children()) {
        // CurCenterChildItem skips inactive children in the same way; both must agree, or the
        // index would name another child.
        if (!child->gameObject().activeSelf()) continue;
        const auto* rt = child->gameObject().GetComponent<RectTransform>();
        // A child without a rect still gets an entry, which keeps the indices in step.
        sizes.push_back(rt ? rt->rect().size() : glm::vec2(0));
    }
    if (sizes.empty()) return;
    const bool vertical = Dir == ScrollDir::Vertical;
    if (auto* line = dynamic_cast<HorizontalOrVerticalLayoutGroup*>(layout)) {
        const bool lineVertical = dynamic_cast<VerticalLayoutGroup*>(layout) != nullptr;
        if (lineVertical != vertical) {
            Log::Error(vertical ? "Vertical ScrollView is using HorizontalLayoutGroup"
                                : "Horizontal ScrollView is using VerticalLayoutGroup");
            return;
        }
        const int axis = vertical ? 1 : 0;
        const float sign = vertical ? 1.0f : -1.0f;
        // Horizontal, with a view of 300, children of 100 and spacing 20: the first sits at 150 -
        // 50 = 100, the next at 100 - (20 + 50 + 50) = -20, then -140. Vertically the signs turn
        // round: -100, 20, 140.
        float p = vertical ? sizes[0].y / 2 - viewSize.y / 2 : viewSize.x / 2 - sizes[0].x / 2;
        _childrenPos.push_back(p);
        for (std::size_t i = 1; i < sizes.size(); ++i) {
            p += sign * (line->spacing + sizes[i][axis] / 2 + sizes[i - 1][axis] / 2);
            _childrenPos.push_back(p);
        }
    } else if (auto* grid = dynamic_cast<GridLayoutGroup*>(layout)) {
        // Cells are all one size, so the step is constant and only the number of children counts.
        // Each child is taken as one step further along Dir.
        float p = vertical ? grid->cellSize.y / 2 - viewSize.y / 2 : viewSize.x / 2 - grid->cellSize.x / 2;
        const float step = vertical ? grid->cellSize.y + grid->spacing.y : -(grid->cellSize.x + grid->spacing.x);
        for (std::size_t i = 0; i < sizes.size(); ++i, p += step) _childrenPos.push_back(p);
    }
}

// Null before the first snap and during a drag, when the index is -1.
GameObject* ScrollCenter::CurCenterChildItem() const {
    const RectTransform* content = content_.Get();
    if (!content || _curCenterChildIndex < 0) return nullptr;
    int i = 0;
    for (Transform* child : content->transform().children()) {
        if (!child->gameObject().activeSelf()) continue;
        if (i++ == _curCenterChildIndex) return &child->gameObject();
    }
    return nullptr;
}

void ScrollCenter::OnBeginDrag(PointerEventData&) {
    _isCentering = false;
    _curCenterChildIndex = -1;
}

void ScrollCenter::OnEndDrag(PointerEventData&) {
    RectTransform* content = content_.Get();
    if (!content) return;
    // Worked out anew at each drag end, so children added, hidden or resized since then are taken
    // in.
    ComputeChildrenPos();
    if (_childrenPos.empty()) return;
    const glm::vec3 at = content->transform().localPosition();
    const float current = Dir == ScrollDir::Vertical ? at.y : at.x;
    // The first of equally close positions wins.
    int best = 0;
    // With positions 100, -20 and -140 and the content at -50, the distances are 150, 30 and 90,
    // so index 1 wins.
    for (int i = 1; i < int(_childrenPos.size()); ++i) {
        if (std::fabs(_childrenPos[std::size_t(i)] - current) < std::fabs(_childrenPos[std::size_t(best)] - current)) best = i;
    }
    _curCenterChildIndex = best;
    _targetPos = _childrenPos[std::size_t(best)];
    _isCentering = true;
}

void ScrollCenter::Update() {
    RectTransform* content = content_.Get();
    if (!_isCentering || !content) return;
    glm::vec3 at = content->transform().localPosition();
    // A reference into at, so the other axes are written back unchanged.
    float& v = Dir == ScrollDir::Vertical ? at.y : at.x;
    // At speed 10 a frame of 0.016 s covers 0.16 of the way left; from 0.1 s on the clamp gives 1,
    // which lands on the target instead of overshooting.
    const float step = std::clamp(MoveToCenterSpeed * float(Engine::Current().time().deltaTime), 0.0f, 1.0f);
    v += (_targetPos - v) * step;
    if (std::fabs(_targetPos - v) < kArrived) {
        v = _targetPos;
        _isCentering = false;
    }
    content->transform().SetLocalPosition(at);
}

}  // namespace qv
