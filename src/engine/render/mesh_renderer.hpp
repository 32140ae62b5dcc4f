#pragma once
#include <memory>

#include "engine/render/instance_values.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/render_component.hpp"

namespace qv {

// Draws a mesh with a material at the object's transform.
class MeshRenderer : public RenderComponent {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
        : mesh(std::move(mesh)), sharedMaterial(std::move(material)) {}

    std::shared_ptr<Mesh> mesh;
    // Shared with every renderer that was given it: changing it changes them all.
    std::shared_ptr<Material> sharedMaterial;
    // This renderer's own material: the first call copies the shared one, so changes made through
    // it touch this object only (and it no longer shares instanced draws with the others).
    Material& material();
    // Pulse values of this object's own, drawn over the shared material's without leaving its
    // instanced draw.
    InstanceValues instanceValues;

private:
    OwnMaterial ownMaterial_;
};

}  // namespace qv
