/*
 * Takes the colour only on enabling, so a role chosen while the body stays enabled is picked up
 * here at the next enable.
 */
#include "game/ui/body_health_show.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/ui/role_type_manager.hpp"

namespace qv {

void BodyHealthShow::OnEnable() {
    const glm::vec4 color = RoleTypeManager::GetColorByType(RoleTypeManager::GetType());
    for (MeshRenderer* part : gameObject().GetComponentsInChildren<MeshRenderer>(true)) part->material().SetColor(color);
}

}  // namespace qv
