#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/text/text_layout.hpp"

namespace qv {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

// Sizes a child asks of the layout group above it; a negative value is "not set".
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
};

// Places the active children of its object; the UI system runs it, parents before children, in
// every layout pass. Children are anchored to the group's top left as they are placed.
class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual void Arrange(RectTransform& self) = 0;

protected:
    // The laid-out children, valid until the next call (kept so a pass allocates nothing).
    const std::vector<RectTransform*>& Children(const RectTransform& self) const;
    // Where content of this size starts along an axis (0 x from the left, 1 y from the top).
    float StartOffset(const RectTransform& self, int axis, float requiredWithoutPadding) const;
    float AlignmentOnAxis(int axis) const;
    // Moves a child to `pos` from the group's left (axis 0) or top (axis 1) edge; with size >= 0
    // it also gets that size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1);

private:
    mutable std::vector<RectTransform*> children_;
};

// Children in a row (horizontal) or a column (vertical) with spacing between them. A controlled
// size comes from the child's layout element, or a text's own size; force-expand hands out the
// spare room.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = false;
    bool childControlHeight = false;

    void Arrange(RectTransform& self) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    struct Sizes {
        float min, preferred, flexible;
    };
    Sizes ChildSizes(const RectTransform& child, int axis) const;
    void SetAlongAxis(RectTransform& self, const std::vector<RectTransform*>& children, int axis);
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Children in cells of one size, filled row by row (or column by column) from a corner.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 cellSize{100, 100};
    glm::vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void Arrange(RectTransform& self) override;
};

}  // namespace qv
