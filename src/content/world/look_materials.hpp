#pragma once
#include <memory>

#include <glm/vec4.hpp>

#include "engine/render/material.hpp"

namespace qv {

// The material kinds the looks are made of.
// A lit surface of that colour.
std::shared_ptr<Material> LitMaterial(glm::vec4 colour, RenderQueue queue = RenderQueue::Opaque);
// A lit body that also gives light of its own, with a rim of light and its range.
std::shared_ptr<Material> LitMaterial(glm::vec4 colour, glm::vec4 emission, glm::vec4 rim, float rimRange);
// Light added round a shape: tint, strength and how far the glow reaches; blended rather than
// added where it must read on a bright sky too.
std::shared_ptr<Material> GlowMaterial(glm::vec4 tint, float strength, float range, bool blended = false);

}  // namespace qv
