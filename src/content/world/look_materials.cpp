/*
 * Builds lit and glow materials by setting named shader properties; every call makes a new one, so
 * a caller that wants to share a material must keep the pointer.
 */
#include "content/world/look_materials.hpp"

namespace qv {

std::shared_ptr<Material> LitMaterial(glm::vec4 colour, RenderQueue queue) {
    auto m = std::make_shared<Material>("Lit", queue);
    m->SetColor(colour);
    return m;
}

std::shared_ptr<Material> LitMaterial(glm::vec4 colour, glm::vec4 emission, glm::vec4 rim, float rimRange) {
    auto m = std::make_shared<Material>("Lit");
    m->SetColor(colour);
    m->SetColor("_EmissionColor", emission);
    m->SetColor("_RimColor", rim);
    m->SetFloat("_RimRange", rimRange);
    return m;
}

// Both choices set the same three properties; `blended` changes only the queue the material is
// drawn in.
std::shared_ptr<Material> GlowMaterial(glm::vec4 tint, float strength, float range, bool blended) {
    auto m = std::make_shared<Material>("Glow", blended ? RenderQueue::Transparent : RenderQueue::Additive);
    m->SetColor("_TintColor", tint);
    m->SetFloat("_Strength", strength);
    m->SetFloat("_GlowRange", range);
    return m;
}

}  // namespace qv
