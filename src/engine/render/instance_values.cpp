/*
 * Lays an object's own floats over its material's. Set raises a bit beside the value, and Over
 * goes by that bit, so an own value of zero still counts.
 */
#include "engine/render/instance_values.hpp"

#include "engine/render/material.hpp"

namespace qv {

void InstanceValues::Set(InstanceFloat which, float value) {
    const int i = int(which);
    values_[i] = value;
    set_ |= uint8_t(1u << i);
}

glm::vec2 InstanceValues::Over(const glm::vec2& material) const {
    glm::vec2 v = material;
    for (int i = 0; i < 2; ++i) {
        if (set_ & (1u << i)) v[i] = values_[i];
    }
    return v;
}

glm::vec2 InstanceValues::Of(const Material& material) {
    return {material.GetFloat("_Strength"), material.GetFloat("_GlowRange")};
}

}  // namespace qv
