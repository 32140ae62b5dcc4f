/*
 * Places the children of a layout group by writing their anchors, sizes and positions. Arrange
 * gathers the children that take part and works out offsets from the left or top edge, which
 * SetChildAlongAxis turns into canvas coordinates. The horizontal or vertical group solves one
 * axis at a time: along its direction the children share the length, across it each is fitted
 * alone. The grid gives all its children the same cell size and only chooses their column and row.
 */
#include "engine/ui/layout_group.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"

namespace qv {

// Refills one buffer and returns a reference to it, so a result holds only until the next call on
// the same group.
const std::vector<RectTransform*>& LayoutGroup::Children(const RectTransform& self) const {
    std::vector<RectTransform*>& out = children_;
    out.clear();
    // Room for all it holds and as many again, not grown one shown entry at a time.
    if (const size_t n = self.transform().childCount(); out.capacity() < n) out.reserve(std::max<size_t>(2 * n, 16));
    for (Transform* t : self.transform().children()) {
        GameObject& o = t->gameObject();
        if (!o.activeSelf()) continue;
        auto* rt = o.GetComponent<RectTransform>();
        if (!rt) continue;
        if (auto* le = o.GetComponent<LayoutElement>(); le && le->enabled() && le->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // Reads the alignment as a 3 by 3 grid in row order: value 5 is column 2, row 1, which gives
    // 1.0 across and 0.5 down.
    const int a = int(childAlignment);
    return axis == 0 ? float(a % 3) * 0.5f : float(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(const RectTransform& self, int axis, float requiredWithoutPadding) const {
    const float required = requiredWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    const float available = self.layoutRect().size()[axis];
    // May be negative: content of 120 in a space of 100 with centre alignment starts 10 before the
    // padding edge, so it sticks out evenly on both sides.
    const float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    // Both anchors sit on one edge, left or top, so sizeDelta alone stands for the child's size
    // below.
    child.anchorMin[axis] = child.anchorMax[axis] = axis == 0 ? 0.0f : 1.0f;
    // A negative size leaves the child as large as it is and only moves it.
    if (size >= 0) child.sizeDelta[axis] = size;
    const float s = child.sizeDelta[axis];
    glm::vec2 p = child.anchoredPosition();
    // Axis 1 counts down from the top edge, while canvas y runs up.
    p[axis] = axis == 0 ? pos + s * child.pivot.x : -pos - s * (1 - child.pivot.y);
    // The position is that of the pivot: size 40, pivot 0.5 and pos 10 give x = 30, or y = -30.
    child.SetAnchoredPosition(p);
}

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    Sizes s{0, 0, 0};
    if (!control) {
        // With equal minimum and preferred sizes, the shrinking in SetAlongAxis has nothing to
        // take from this child.
        s.min = s.preferred = child.sizeDelta[axis];
    } else {
        // A negative value means that no preferred size is set, which lets a text supply its own.
        float pref = -1;
        if (auto* le = child.GetComponent<LayoutElement>(); le && le->enabled()) {
            s.min = std::max(axis == 0 ? le->minWidth : le->minHeight, 0.0f);
            pref = axis == 0 ? le->preferredWidth : le->preferredHeight;
            s.flexible = std::max(axis == 0 ? le->flexibleWidth : le->flexibleHeight, 0.0f);
        }
        // A text asks for its own size, as laid out at the width it has.
        if (pref < 0) {
            if (auto* text = child.GetComponent<Text>(); text && text->enabled()) {
                if (UiSystem* ui = UiSystem::Current()) pref = text->PreferredSize(ui->text())[axis];
            }
        }
        // Also turns a preferred size that is still -1 into the minimum, which is at least 0 here.
        s.preferred = std::max(s.min, pref);
    }
    // Children forced to expand get a weight of at least 1, so they share a surplus evenly unless
    // one asks for more.
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void HorizontalOrVerticalLayoutGroup::SetAlongAxis(RectTransform& self, const std::vector<RectTransform*>& children,
                                                   int axis) {
    const float size = self.layoutRect().size()[axis];
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const float alignment = AlignmentOnAxis(axis);
    const bool mainAxis = vertical_ == (axis == 1);
    const float combinedPadding = axis == 0 ? padding.horizontal() : padding.vertical();

    if (!mainAxis) {
        const float inner = size - combinedPadding;
        for (RectTransform* child : children) {
            const Sizes s = ChildSizes(*child, axis);
            // With an inner size of 80, a minimum of 20 and a preferred size of 50, a child gets
            // 50 if it is not flexible and 80 if it is.
            const float required = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            const float start = StartOffset(self, axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its size and is aligned within its slot: 60 in a slot of 100 at
                // 0.5 moves by 20.
                SetChildAlongAxis(*child, axis, start + (required - child->sizeDelta[axis]) * alignment);
            }
        }
        return;
    }

    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    for (RectTransform* child : children) {
        const Sizes s = ChildSizes(*child, axis);
        totalMin += s.min + spacing;
        totalPreferred += s.preferred + spacing;
        totalFlexible += s.flexible;
    }
    if (!children.empty()) {
        // The loop added one gap per child, but n children have only n - 1 gaps between them.
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);

    float pos = axis == 0 ? padding.left : padding.top;
    float perFlexible = 0;
    const float surplus = size - totalPreferred;
    if (surplus > 0) {
        if (totalFlexible == 0) {
            // The padding is taken out because StartOffset adds it again.
            pos = StartOffset(self, axis, totalPreferred - combinedPadding);
        } else {
            // A surplus of 90 over weights 1 and 2 gives 30 per unit, so the children grow by 30
            // and 60.
            perFlexible = surplus / totalFlexible;
        }
    }
    float minToPreferred = 0;
    // Tells how far the space reaches from minimum to preferred: 100 and 200 with a size of 150
    // give 0.5. The test keeps the divisor from being zero.
    if (totalMin != totalPreferred) minToPreferred = std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);
    for (RectTransform* child : children) {
        const Sizes s = ChildSizes(*child, axis);
        // The flexible part is above zero only with a surplus, when the children already have
        // their preferred sizes.
        const float childSize = s.min + (s.preferred - s.min) * minToPreferred + s.flexible * perFlexible;
        if (control) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            SetChildAlongAxis(*child, axis, pos + (childSize - child->sizeDelta[axis]) * alignment);
        }
        pos += childSize + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::Arrange(RectTransform& self) {
    const auto& children = Children(self);
    // Widths go first, because a text's preferred height depends on the width it has been given.
    SetAlongAxis(self, children, 0);
    SetAlongAxis(self, children, 1);
}

void GridLayoutGroup::Arrange(RectTransform& self) {
    const auto& children = Children(self);
    const int n = int(children.size());
    if (n == 0) return;
    const glm::vec2 size = self.layoutRect().size();
    int countX = 1, countY = 1;
    const int fixed = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        countX = fixed;
        // Rounds up: 7 children in 3 columns need 3 rows.
        if (n > countX) countY = n / countX + (n % countX > 0 ? 1 : 0);
    } else if (constraint == Constraint::FixedRowCount) {
        countY = fixed;
        if (n > countY) countX = n / countY + (n % countY > 0 ? 1 : 0);
    } else {
        auto fit = [](float room, float cell, float gap) {
            // Cells without extent would fit endlessly; the clamps to n below bring this count
            // back down.
            if (cell + gap <= 0) return INT_MAX;
            // One gap is added to the room because the last cell has none after it: room 320, cell
            // 100 and gap 10 give 330 / 110, so 3. The 0.001 keeps a rounding error from losing a
            // cell that just fits.
            return std::max(1, int(std::floor((room + gap + 0.001f) / (cell + gap))));
        };
        countX = fit(size.x - padding.horizontal(), cellSize.x, spacing.x);
        countY = fit(size.y - padding.vertical(), cellSize.y, spacing.y);
    }
    // The remainder chooses the left or right side, the quotient the top or bottom.
    const int cornerX = int(startCorner) % 2;
    const int cornerY = int(startCorner) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        perMainAxis = countX;
        // Counts only the cells in use, so the alignment moves the filled block: 2 children with
        // room for 5 columns count as 2.
        actualX = std::clamp(countX, 1, n);
        actualY = std::clamp(countY, 1, (n - 1) / perMainAxis + 1);
    } else {
        perMainAxis = countY;
        actualY = std::clamp(countY, 1, n);
        actualX = std::clamp(countX, 1, (n - 1) / perMainAxis + 1);
    }
    const glm::vec2 required{float(actualX) * cellSize.x + float(actualX - 1) * spacing.x,
                             float(actualY) * cellSize.y + float(actualY - 1) * spacing.y};
    const glm::vec2 start{StartOffset(self, 0, required.x), StartOffset(self, 1, required.y)};
    for (int i = 0; i < n; ++i) {
        int x, y;
        if (startAxis == Axis::Horizontal) {
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        // Mirrors within the columns in use: of 3, column 0 becomes 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(*children[size_t(i)], 0, start.x + (cellSize.x + spacing.x) * float(x), cellSize.x);
        SetChildAlongAxis(*children[size_t(i)], 1, start.y + (cellSize.y + spacing.y) * float(y), cellSize.y);
    }
}

}  // namespace qv
