#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace qv {

struct Texture;

// The interface layer's output for one frame: textured, tinted quads in screen pixels (origin at
// the top left, y down), in painting order. A null texture means a plain colour.
struct UiQuad {
    glm::vec2 min;   // top-left corner in pixels
    glm::vec2 max;   // bottom-right corner in pixels
    glm::vec2 uvMin{0, 0};
    glm::vec2 uvMax{1, 1};
    glm::vec4 color{1, 1, 1, 1};
    const Texture* texture = nullptr;
    glm::vec4 clip{-1e9f, -1e9f, 1e9f, 1e9f};  // scissor rectangle (min x, min y, max x, max y)
    float cornerRadius = 0;                    // rounded panels, in pixels
};

struct UiDrawList {
    std::vector<UiQuad> quads;
    void Clear() { quads.clear(); }
};

}  // namespace qv
