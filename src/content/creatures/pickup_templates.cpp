#include "content/creatures/pickup_templates.hpp"

#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>

#include "content/creatures/pickup_effects.hpp"
#include "content/physics_layers.hpp"
#include "content/scenes/heat_score_list.hpp"
#include "content/world/look_parts.hpp"
#include "content/world/world_looks.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/creatures/attract_move.hpp"
#include "game/creatures/cage_controller.hpp"
#include "game/creatures/coin_controller.hpp"
#include "game/creatures/pickup_bursts.hpp"
#include "game/frame/count_down_lift_cycle.hpp"
#include "game/frame/movers.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/recycle_root.hpp"
#include "game/frame/recycling_helpers.hpp"
#include "game/frame/tag_constant.hpp"

namespace qv {

namespace {

constexpr float kGemTouchRadius = 2.5f;
constexpr float kBoostTouchRadius = 3;
constexpr float kBoostSenseRadius = 40;
constexpr float kEnegyPartTouchRadius = 2;
constexpr float kCageTouchSize = 7;

GameObject* TriggerChild(Engine& engine, GameObject& root, const char* name, std::string_view tag, float radius) {
    GameObject* child = engine.CreateObject(name, &root.transform());
    child->SetTag(std::string(tag));
    child->SetLayer(PhysicsLayers::pickup);
    auto* sphere = child->AddComponent<SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = radius;
    return child;
}

// A gem: a turning crystal in its halo. Companions sense it as a crystal; its trigger takes it.
GameObject* BuildCoin(Engine& engine) {
    const WorldLooks& looks = Looks();
    GameObject* root = engine.CreateObject("gem");
    root->AddComponent<RecursiveLeaf>();
    root->AddComponent<CoinController>();
    LookPart(engine, root->transform(), looks.gem, looks.gemBody, {}, {2.2f, 2.2f, 3.2f});
    LookPart(engine, root->transform(), looks.sphere, looks.gemHalo, {}, glm::vec3(5.0f));
    root->AddComponent<Rotate>()->speed = 120;
    TriggerChild(engine, *root, "touch", TagConstant::Crystal, kGemTouchRadius)->AddComponent<CoinDestroyController>();
    return root;
}

// A boost: a ring of wind round a bright core. Its body homes on the bird once the bird is near.
GameObject* BuildBoost(Engine& engine) {
    const WorldLooks& looks = Looks();
    GameObject* root = engine.CreateObject("boost");
    root->SetTag(std::string(TagConstant::Boost));
    root->AddComponent<BoostSpriteController>();
    // A boost that set out after the bird rides under the holder, no longer with its cell: once
    // the bird has left it far behind it goes back to the pool.
    root->AddComponent<FarClean>();
    auto* body = root->AddComponent<Rigidbody>();
    body->isKinematic = true;
    LookPart(engine, root->transform(), looks.ring, looks.boostRing, {}, glm::vec3(6.0f));
    LookPart(engine, root->transform(), looks.sphere, looks.boostCore, {}, glm::vec3(1.4f));
    LookPart(engine, root->transform(), looks.sphere, looks.gemHalo, {}, glm::vec3(3.5f));
    TriggerChild(engine, *root, "touch", TagConstant::Boost, kBoostTouchRadius)
        ->AddComponent<BoostExplosionController>();
    GameObject* mover = TriggerChild(engine, *root, "mover", {}, kBoostSenseRadius);
    auto* attract = mover->AddComponent<AttractMove>();
    attract->MaxSpeed = attract->speedLimit = 120;
    attract->MaxRotateSpeed = 12;
    mover->AddComponent<TargetDetect4Boost>();
    return root;
}

// An energy part: a small spark that waits to be taken.
GameObject* BuildEnegyPart(Engine& engine) {
    const WorldLooks& looks = Looks();
    GameObject* root = engine.CreateObject("enegyPart");
    root->AddComponent<EnegyPartCountDown>();
    LookPart(engine, root->transform(), looks.sphere, looks.boostCore, {}, glm::vec3(1.0f));
    LookPart(engine, root->transform(), looks.sphere, looks.boostRing, {}, glm::vec3(2.6f));
    TriggerChild(engine, *root, "touch", {}, kEnegyPartTouchRadius)->AddComponent<EnegyPartExplosionController>();
    return root;
}

// The bars of a round cage seen from above, in the material of one cage type.
GameObject* CageLook(Engine& engine, Transform& parent, const std::shared_ptr<Material>& bars,
                     const std::shared_ptr<Material>& captive) {
    const WorldLooks& looks = Looks();
    GameObject* look = engine.CreateObject("look", &parent);
    constexpr float radius = kCageTouchSize / 2;
    LookPart(engine, look->transform(), looks.ring, bars, {}, glm::vec3(radius * 2));
    for (int i = -2; i <= 2; ++i) {
        const float x = float(i) * radius * 0.33f;
        const float chord = 2 * std::sqrt(radius * radius - x * x);
        LookPart(engine, look->transform(), looks.bar, bars, {x, 0, 0}, {0.3f, chord, 0.3f});
    }
    LookPart(engine, look->transform(), looks.sphere, captive, {0, 0, 0.5f}, glm::vec3(2.5f));
    return look;
}

// A cage: a plain golden one, a silver one holding a whole flock, and a dusk-blue one that turns
// the hour.
GameObject* BuildCage(Engine& engine) {
    const WorldLooks& looks = Looks();
    const PickupLooks& pickups = PickupLooksShared();
    GameObject* root = engine.CreateObject("cage");
    root->AddComponent<RootSpriteController>();
    root->SetTag(std::string(TagConstant::Cage));
    GameObject* cage = engine.CreateObject("cage", &root->transform());
    cage->SetTag(std::string(TagConstant::Cage));
    auto* box = cage->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = glm::vec3(kCageTouchSize);
    auto* controller = cage->AddComponent<CageController>();
    controller->gos[CageController::normal] = CageLook(engine, cage->transform(), looks.cageBars, looks.captive);
    controller->gos[CageController::adventure] =
        CageLook(engine, cage->transform(), pickups.adventureBars, pickups.flock);
    controller->gos[CageController::dayChange] = CageLook(engine, cage->transform(), pickups.dayBars, pickups.dusk);
    controller->UpdateShow();
    return root;
}

}  // namespace

void RegisterPickupTemplates(Resources& resources) {
    resources.Register(std::string(PrefabPath::coin), BuildCoin);
    resources.Register(std::string(PrefabPath::boost), BuildBoost);
    resources.Register(std::string(PrefabPath::enegyPart), BuildEnegyPart);
    resources.Register(std::string(PrefabPath::cage), BuildCage);
    RegisterPickupEffects(resources);
    RegisterHeatScoreEntry(resources);
}

}  // namespace qv
