#include "engine/ui/ui_painter.hpp"

#include <algorithm>

#include "engine/ui/ui_system.hpp"

namespace qv {

TextEngine* UiPainter::text() const { return &ui_.text(); }

void UiPainter::AddQuad(const RectTransform& rt, const Rect& local, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color,
                        const Texture* texture, float cornerRadius) {
    color.a *= alpha;
    if (color.a <= 0) return;
    const float k = rt.scaleFactor();
    const float h = rt.screenHeight();
    const glm::vec2 a = rt.ToCanvas(local.min);
    const glm::vec2 b = rt.ToCanvas(local.max);
    // Canvas y runs up, the screen's down: the canvas top becomes the screen's top row.
    UiQuad q;
    q.min = {std::min(a.x, b.x) * k, h - std::max(a.y, b.y) * k};
    q.max = {std::max(a.x, b.x) * k, h - std::min(a.y, b.y) * k};
    if (q.max.x <= q.min.x || q.max.y <= q.min.y) return;
    if (q.max.x < clip.x || q.min.x > clip.z || q.max.y < clip.y || q.min.y > clip.w) return;
    // A mirrored widget (negative scale) shows its texture mirrored.
    q.uvMin = {a.x <= b.x ? uvMin.x : uvMax.x, a.y <= b.y ? uvMin.y : uvMax.y};
    q.uvMax = {a.x <= b.x ? uvMax.x : uvMin.x, a.y <= b.y ? uvMax.y : uvMin.y};
    q.color = color;
    q.texture = texture;
    q.clip = clip;
    q.cornerRadius = cornerRadius * k * std::min(std::abs(rt.toCanvasScale().x), std::abs(rt.toCanvasScale().y));
    list_.quads.push_back(q);
}

}  // namespace qv
