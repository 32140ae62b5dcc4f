#pragma once
#include <glm/glm.hpp>

#include "engine/ui/graphic.hpp"
#include "engine/ui/radial_fill.hpp"

namespace qv {

struct Texture;

// A part of a texture; uvMin is its top-left corner. No texture paints a plain colour.
struct Sprite {
    const Texture* texture = nullptr;
    glm::vec2 uvMin{0, 0};
    glm::vec2 uvMax{1, 1};
};

// A coloured or textured rectangle; Filled shows only part of it (cool-down dials, bars).
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal fills from the left (0) or right (1); vertical from the bottom (0) or top (1);
    // radial from FillOrigin360.
    Sprite sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float cornerRadius = 0;  // canvas units; Simple images only

    void Paint(UiPainter& painter, const RectTransform& rt) override;
};

}  // namespace qv
