#pragma once
#include <cstdint>

#include <glm/glm.hpp>

namespace qv {

class Material;

// The material floats an object may carry its own of: they reach the shader with each instance
// rather than as the material's uniforms, so objects that differ only in them (a crowd of
// pulsing glows) still share one draw. "_Strength" and "_GlowRange", in this order.
enum class InstanceFloat : uint8_t { Strength, GlowRange };

// An object's own values of some instance floats; the others come from its material.
class InstanceValues {
public:
    void Set(InstanceFloat which, float value);
    // Back to the material's values.
    void Clear() { set_ = 0; }
    bool empty() const { return set_ == 0; }
    // The values drawn: these where set, the material's (from Of) elsewhere.
    glm::vec2 Over(const glm::vec2& material) const;

    // A material's values of the instance floats, in InstanceFloat order.
    static glm::vec2 Of(const Material& material);

private:
    glm::vec2 values_{0.0f};
    uint8_t set_ = 0;  // a bit per InstanceFloat
};

}  // namespace qv
