#include "game/frame/color_util.hpp"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/color_space.hpp>

namespace qv {

glm::vec4 ColorUtil::DimColor(const glm::vec4& c) {
    if (c == glm::vec4(1.0f)) return c;
    glm::vec3 hsv = glm::hsvColor(glm::vec3(c));
    hsv.y = 0.5f;
    return {glm::rgbColor(hsv), 1.0f};
}

}  // namespace qv
