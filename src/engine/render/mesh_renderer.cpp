#include "engine/render/mesh_renderer.hpp"

namespace qv {

Material& MeshRenderer::material() { return PrivateMaterial(sharedMaterial, ownMaterial_); }

}  // namespace qv
