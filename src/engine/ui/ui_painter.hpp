#pragma once
#include <glm/glm.hpp>

#include "engine/render/ui_draw_list.hpp"
#include "engine/ui/rect_transform.hpp"

namespace qv {

class TextEngine;
class UiSystem;

// Turns widget rectangles into screen quads for one frame, under the current group alpha and clip.
class UiPainter {
public:
    UiPainter(UiDrawList& list, UiSystem& ui) : list_(list), ui_(ui) {}

    // `local` is in the widget's own space (that of its layoutRect); uvMin goes to the top left.
    void AddQuad(const RectTransform& rt, const Rect& local, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color,
                 const Texture* texture, float cornerRadius = 0);

    // Opens the font on first use, so an interface without texts never looks for one.
    TextEngine* text() const;
    float alpha = 1;
    glm::vec4 clip{-1e9f, -1e9f, 1e9f, 1e9f};

private:
    UiDrawList& list_;
    UiSystem& ui_;
};

}  // namespace qv
