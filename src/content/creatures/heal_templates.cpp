/*
 * Builds the healing source and the stream of light that flies from it to the bird, and registers
 * both. The source is a wide trigger with a light in it, run by HealController. The stream splits
 * its work: the root holds the body, the touch trigger and HealStream, a Mover child holds the
 * homing settings, and the trail hangs below the mover.
 */
#include "content/creatures/heal_templates.hpp"

#include "content/creatures/creature_looks.hpp"
#include "content/creatures/creature_parts.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/trail_renderer.hpp"
#include "game/creatures/attract_move.hpp"
#include "game/flight/heal_controller.hpp"
#include "game/flight/heal_stream.hpp"
#include "game/frame/count_down_lift_cycle.hpp"
#include "game/frame/prefab_path.hpp"

namespace qv {

namespace {

// Radius of the source's trigger, far wider than its light, so a bird is noticed well before it
// touches the glow.
constexpr float kHealReach = 30;

GameObject* BuildHealStream(Engine& engine) {
    const CreatureLooks& looks = CreatureLook();
    GameObject* root = engine.CreateObject(std::string(PrefabPath::healStream));
    // Without drag the body loses no speed by itself, leaving its pace to whatever drives it.
    root->AddComponent<Rigidbody>()->drag = 0;
    auto* touch = root->AddComponent<SphereCollider>();
    touch->isTrigger = true;
    touch->radius = 1.2f;
    MeshPart(engine, root->transform(), "Light", looks.sphere, looks.heal, glm::vec3(1.6f));
    GameObject* mover = engine.CreateObject("Mover", &root->transform());
    auto* move = mover->AddComponent<AttractMove>();
    // Both limits are set in one statement so that they stay equal. The stream sets out at 10, a
    // sixth of this top speed.
    move->MaxSpeed = move->speedLimit = 60;
    move->accelerate = 40;
    move->start_speed = 10;
    move->MaxRotateSpeed = 8;
    move->rotateAccelerate = 8;
    GameObject* trailObject = engine.CreateObject("Trail", &mover->transform());
    auto* trail = trailObject->AddComponent<TrailRenderer>();
    trail->sharedMaterial = looks.healTrail;
    // At the top speed of 60 a trail lasting 0.8 s is about 48 long.
    trail->time = 0.8f;
    trail->startWidth = 1;
    trail->startColor = {0.6f, 1, 0.7f, 1};
    // The same green with zero alpha, so the tail fades out without changing hue.
    trail->endColor = {0.6f, 1, 0.7f, 0};
    // Switched off in the template: a stream draws no trail until this object is made active.
    trailObject->SetActive(false);
    root->AddComponent<HealStream>();
    // A stream that misses the bird fades out in time.
    root->AddComponent<CountDownLiftCycleRecycle>()->totalLifeTime = 6;
    return root;
}

// Unlike the stream, the source has no count-down here and no body of its own.
GameObject* BuildHealSource(Engine& engine) {
    GameObject* root = engine.CreateObject(std::string(HealTemplates::healSource));
    auto* reach = root->AddComponent<SphereCollider>();
    reach->isTrigger = true;
    reach->radius = kHealReach;
    MeshPart(engine, root->transform(), "Light", CreatureLook().sphere, CreatureLook().heal, glm::vec3(5));
    root->AddComponent<HealController>();
    return root;
}

}  // namespace

// The source's path comes from HealTemplates, the stream's from PrefabPath.
void RegisterHealTemplates(Resources& resources) {
    resources.Register(std::string(PrefabPath::healStream), BuildHealStream);
    resources.Register(std::string(HealTemplates::healSource), BuildHealSource);
}

}  // namespace qv
