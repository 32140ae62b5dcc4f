#include "content/creatures/shield_template.hpp"

#include "content/creatures/creature_looks.hpp"
#include "content/creatures/creature_parts.hpp"
#include "engine/core/engine.hpp"
#include "game/flight/shield_controller.hpp"
#include "game/frame/prefab_path.hpp"

namespace qv {

namespace {

// Long enough to be seen closing round the bird, short enough to stay a moment's defence.
constexpr float kShieldLifeTime = 1.5f;

GameObject* BuildProtector(Engine& engine) {
    GameObject* root = engine.CreateObject(std::string(PrefabPath::protector));
    // The controller scales the root by 5, so a unit bubble wraps the bird with room to spare.
    MeshPart(engine, root->transform(), "Bubble", CreatureLook().sphere, CreatureLook().shieldBubble, glm::vec3(1));
    root->AddComponent<ShieldController>()->lifeTime = kShieldLifeTime;
    return root;
}

}  // namespace

void RegisterShieldTemplate(Resources& resources) {
    resources.Register(std::string(PrefabPath::protector), BuildProtector);
}

}  // namespace qv
