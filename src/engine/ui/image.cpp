/*
 * Turns an image's rectangle, sprite and fill settings into quads for the painter. A simple image
 * is one quad with rounded corners. A filled one is cut down to its filled part, and that part
 * keeps its own share of the texture, so filling uncovers the picture instead of squeezing it.
 */
#include "engine/ui/image.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/ui_painter.hpp"

namespace qv {

void Image::Paint(UiPainter& painter, const RectTransform& rt) {
    const Rect r = rt.layoutRect();
    const glm::vec4 c = paintColor();
    const glm::vec2 uv0 = sprite.uvMin, uv1 = sprite.uvMax;
    // Texture coordinates of a local point: u left to right, v top (canvas max y) to bottom.
    auto uvAt = [&](glm::vec2 p) {
        // The lower bound on the size avoids a division by zero for an empty rectangle.
        const glm::vec2 f = (p - r.min) / glm::max(r.size(), glm::vec2(1e-6f));
        return glm::vec2(glm::mix(uv0.x, uv1.x, f.x), glm::mix(uv1.y, uv0.y, f.y));
    };
    auto addPart = [&](const Rect& part) {
        const glm::vec2 topLeft = uvAt({part.min.x, part.max.y});
        const glm::vec2 bottomRight = uvAt({part.max.x, part.min.y});
        painter.AddQuad(rt, part, topLeft, bottomRight, c, sprite.texture);
    };

    if (type == Type::Simple) {
        painter.AddQuad(rt, r, uv0, uv1, c, sprite.texture, cornerRadius);
        return;
    }
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    switch (fillMethod) {
        case FillMethod::Horizontal: {
            Rect part = r;
            const float w = r.size().x * amount;
            // With width 200 and amount 0.25, origin 1 keeps the right 50 units and any other
            // value the left 50.
            if (fillOrigin == 1) part.min.x = r.max.x - w; else part.max.x = r.min.x + w;
            addPart(part);
            break;
        }
        case FillMethod::Vertical: {
            Rect part = r;
            const float h = r.size().y * amount;
            if (fillOrigin == 1) part.min.y = r.max.y - h; else part.max.y = r.min.y + h;
            addPart(part);
            break;
        }
        case FillMethod::Radial360: {
            // About one strip per screen pixel row, within reason.
            const float rows = std::abs(rt.canvasRect().size().y) * rt.scaleFactor();
            // A height of 40 canvas units at scale 1.5 gives 60 strips.
            const int bands = std::clamp(int(std::ceil(rows)), 1, 256);
            for (const Rect& strip : RadialFillStrips(r, amount, FillOrigin360(std::clamp(fillOrigin, 0, 3)), fillClockwise, bands)) {
                addPart(strip);
            }
            break;
        }
    }
}

}  // namespace qv
