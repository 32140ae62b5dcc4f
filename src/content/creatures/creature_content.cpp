#include "content/creatures/creature_content.hpp"

#include "content/creatures/companion_templates.hpp"
#include "content/creatures/effect_templates.hpp"
#include "content/creatures/heal_templates.hpp"
#include "content/creatures/shield_template.hpp"
#include "content/creatures/spirit_templates.hpp"
#include "content/creatures/wisp_templates.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/creatures/danger_dector.hpp"
#include "game/flight/enegy_controller.hpp"
#include "game/flight/player_hide_module.hpp"
#include "game/flight/sprite_health_manager.hpp"

namespace qv {

void RegisterCreatureTemplates(Resources& resources) {
    RegisterWispTemplates(resources);
    RegisterEffectTemplates(resources);
    RegisterHealTemplates(resources);
    RegisterShieldTemplate(resources);
    RegisterCompanionTemplates(resources);
    RegisterSpiritTemplates(resources);
}

void AddBirdDefence(GameObject& bird) {
    bird.AddComponent<EnegyController>();
    auto* health = bird.AddComponent<PlayerSpriteHealthManager>();
    if (Transform* flyBody = bird.transform().Find("FlyBody")) health->body = &flyBody->gameObject();
    auto* hide = bird.AddComponent<PlayerHideModule>();
    // What a wisp or a pick-up touches: the body and its touch and danger spheres.
    for (Collider* c : bird.GetComponents<Collider>()) hide->_colliders.emplace_back(c);
    for (const char* sensor : {"PlayerGoodTouch", "DangerDector"}) {
        if (Transform* t = bird.transform().Find(sensor)) {
            if (auto* c = t->gameObject().GetComponent<Collider>()) hide->_colliders.emplace_back(c);
        }
    }
    if (auto* look = bird.GetComponentInChildren<MeshRenderer>(true)) hide->_material = look->sharedMaterial;
    if (Transform* danger = bird.transform().Find("DangerDector")) danger->gameObject().AddComponent<DangerDector>();
    // Each sensor is a body of its own, carried along kinematically: what enters a sensor is told
    // to the sensor only, so a boost the danger sphere meets is not also taken by the bird's body.
    for (Transform* child : bird.transform().children()) {
        GameObject& part = child->gameObject();
        if (part.GetComponent<Collider>() && !part.GetComponent<Rigidbody>()) part.AddComponent<Rigidbody>()->isKinematic = true;
    }
}

}  // namespace qv
