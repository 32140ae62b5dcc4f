#pragma once
#include <memory>

#include <glm/vec4.hpp>

#include "engine/render/material.hpp"

namespace qv {

// The material kinds the looks are made of.
// A lit surface of that colour.
std::shared_ptr<Material> LitMaterial(glm::vec4 colour, RenderQueue queue = RenderQueue::Opaque);
// Light added round a shape: tint, strength and how far the glow reaches.
std::shared_ptr<Material> GlowMaterial(glm::vec4 tint, float strength, float range);

}  // namespace qv
