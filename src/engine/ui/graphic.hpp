#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.hpp"

namespace qv {

class RectTransform;
class UiPainter;

// Something painted in a rect transform's rectangle. The colour is the widget's own; the tint is
// laid over it by transitions (a button's pressed look, a toggle's checkmark), so that neither
// overwrites the other.
class Graphic : public Component {
public:
    glm::vec4 color{1, 1, 1, 1};
    bool raycastTarget = true;  // takes pointer events (and hides what is under it from them)
    glm::vec4 tint{1, 1, 1, 1};

    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    glm::vec4 paintColor() const { return color * tint; }

    RectTransform* rectTransform() const;
    virtual void Paint(UiPainter& painter, const RectTransform& rt) = 0;
};

}  // namespace qv
