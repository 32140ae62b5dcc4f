#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace qv {

// The shaders a material can name, with the properties each one reads and their defaults. A
// material starts with its shader's defaults, so HasProperty answers as the shader declares.
//   "Lit"      _Color (albedo), _EmissionColor (added light), _RimColor and _RimRange (a rim of
//              light at the silhouette; a larger range is a thinner rim), _BackColor (blended in
//              where the sun does not reach, a cloud's shade), _Alpha and _Dense (opacity factors),
//              _Glow (emission factor).
//   "Unlit"    _Color, _Alpha: a flat colour.
//   "Glow"     _Color, _TintColor, _Strength, _Glow, _GlowRange (how fast the glow falls off toward
//              the silhouette), _Alpha: additive light, brightest at the centre.
//   "Particle" _Color, _TintColor, _Glow, _Alpha: soft round sprites (or the material's texture).
//   "Ribbon"   _Color, _TintColor, _EmissionColor, _Glow, _Alpha: trails and lines, soft edged.
enum class ShaderPropertyType { Float, Color };

struct ShaderProperty {
    std::string name;
    ShaderPropertyType type;
    glm::vec4 value;  // a float default sits in x
};

struct ShaderInfo {
    std::string name;
    std::vector<ShaderProperty> properties;
};

// The shader of that name, or null when there is none.
const ShaderInfo* FindShader(std::string_view name);

}  // namespace qv
