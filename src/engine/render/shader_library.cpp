/*
 * Holds the table of shaders a material can name, with their properties and default values, and
 * looks entries up in it by name.
 */
#include "engine/render/shader_library.hpp"

namespace qv {
namespace {

// The unused components are zeroed, so a float property fits the same vector as a colour.
ShaderProperty F(const char* name, float v) { return {name, ShaderPropertyType::Float, glm::vec4(v, 0, 0, 0)}; }
ShaderProperty C(const char* name, glm::vec4 v) { return {name, ShaderPropertyType::Color, v}; }

const std::vector<ShaderInfo>& Shaders() {
    // Built once, on the first call, and const from then on, so the pointers FindShader hands out
    // stay valid while the program runs.
    static const std::vector<ShaderInfo> shaders = {
        {"Lit",
         {C("_Color", glm::vec4(1)), C("_EmissionColor", {0, 0, 0, 1}), C("_RimColor", {0, 0, 0, 1}),
          F("_RimRange", 3), C("_BackColor", {0, 0, 0, 0}), F("_Alpha", 1), F("_Dense", 1), F("_Glow", 1),
          F("_SoftEdge", 0)}},
        {"Unlit", {C("_Color", glm::vec4(1)), F("_Alpha", 1)}},
        {"Glow",
         {C("_Color", glm::vec4(1)), C("_TintColor", glm::vec4(1)), F("_Strength", 1), F("_Glow", 1),
          F("_GlowRange", 1), F("_Alpha", 1)}},
        {"Particle", {C("_Color", glm::vec4(1)), C("_TintColor", glm::vec4(1)), F("_Glow", 1), F("_Alpha", 1)}},
        {"Ribbon",
         {C("_Color", glm::vec4(1)), C("_TintColor", glm::vec4(1)), C("_EmissionColor", glm::vec4(1)),
          F("_Glow", 1), F("_Alpha", 1)}},
    };
    return shaders;
}

}  // namespace

const ShaderInfo* FindShader(std::string_view name) {
    // A plain scan comparing whole names, case included: "lit" does not find "Lit" and gives null.
    for (const ShaderInfo& s : Shaders()) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

}  // namespace qv
