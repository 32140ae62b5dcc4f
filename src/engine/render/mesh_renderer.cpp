/*
 * Gives a renderer its private material by handing its shared slot to OwnMaterial.
 */
#include "engine/render/mesh_renderer.hpp"

namespace qv {

Material& MeshRenderer::material() { return ownMaterial_.Of(sharedMaterial); }

}  // namespace qv
