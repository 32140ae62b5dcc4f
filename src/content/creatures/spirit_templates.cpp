/*
 * Assembles the two friendly spirits in code and registers a builder for each under its prefab
 * path. A builder makes a root with the rigidbody and controller, then hangs child objects under
 * it for steering, looks and trigger senses. Each sense is its own child because each needs its
 * own radius, reaction component and sometimes its own layer. The small helpers at the top build
 * the parts both spirits share, and the numbers passed to them are what sets the two apart.
 */
#include "content/creatures/spirit_templates.hpp"

#include <string>

#include "content/templates/collider_parts.hpp"
#include "content/creatures/creature_parts.hpp"
#include "content/creatures/friend_looks.hpp"
#include "content/physics_layers.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/trail_renderer.hpp"
#include "game/creatures/attract_move.hpp"
#include "game/creatures/ghost_pulse_show.hpp"
#include "game/creatures/guard_elf_controller.hpp"
#include "game/creatures/white_elf_pylon_sensors.hpp"
#include "game/creatures/white_elf_spirit_controller.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/recycling_helpers.hpp"
#include "game/frame/tag_constant.hpp"

namespace qv {

namespace {

// The white spirit's reaches. Its wisp touch reaches a step ahead of its body, so that it bursts
// the wisp and dissolves in one contact; its pylon touch reaches farther still, so that a spirit
// carrying light to a pylon gives it and is gone before its other parts touch the pylon.
constexpr float kWhiteBody = 1.5f;
// Keep the order 1.5 < 4 < 5 when tuning. Closing on a pylon, the 5 sphere overlaps it 3.5 units
// before the body sphere does, and 1 unit before the wisp touch.
constexpr float kWhiteWispTouch = 4.0f;
constexpr float kWhitePylonTouch = 5.0f;
constexpr float kHuntReach = 80;
constexpr float kPylonReach = 120;
constexpr float kGuardTouch = 4;

// Adds the steering child and hands its component back, so that a caller can adjust what the two
// parameters don't cover, as the guard does with its start speed.
AttractMove* Mover(Engine& engine, GameObject& root, float maxSpeed, float maxRotate) {
    GameObject* mover = engine.CreateObject("Mover", &root.transform());
    auto* move = mover->AddComponent<AttractMove>();
    // The top speed and the current limit start out equal, so the mover begins with its full
    // range.
    move->MaxSpeed = move->speedLimit = maxSpeed;
    move->MaxRotateSpeed = maxRotate;
    move->accelerate = 40;
    move->rotateAccelerate = 3;
    return move;
}

// The holder carries the size and the mesh inside stays at scale 1, so the pulse component's own
// object starts at unit scale whatever size is asked for.
void Pulse(Engine& engine, GameObject& root, const std::shared_ptr<Material>& look, float size) {
    GameObject* holder = engine.CreateObject("Look", &root.transform());
    holder->transform().SetLocalScale(glm::vec3(size));
    GameObject* pulse = MeshPart(engine, holder->transform(), "Pulse", FriendLook().sphere, look, glm::vec3(1));
    pulse->AddComponent<GhostPulseShow>()->frequncy = 0.8f;
}

// A soft white glow with a dark-rimmed core and a pale trail.
GameObject* BuildWhiteElf(Engine& engine) {
    const FriendLooks& looks = FriendLook();
    GameObject* root = engine.CreateObject(std::string(PrefabPath::whiteElf));
    auto* body = root->AddComponent<Rigidbody>();
    body->drag = 0;
    body->angularDrag = 0.05f;
    root->AddComponent<OwnerHolder>();
    root->AddComponent<FarClean>();
    root->AddComponent<WhiteElfSpiritController>();
    GameObject* touch = engine.CreateObject("Body", &root->transform());
    // The tag goes on the child that holds the trigger, not on the root, so a tag check on the
    // touched object itself finds it.
    touch->SetTag(std::string(TagConstant::WhiteWisp));
    TriggerSphere(*touch, kWhiteBody);
    MeshPart(engine, root->transform(), "Core", looks.sphere, looks.whiteCore, glm::vec3(1.4f));
    Pulse(engine, *root, looks.whiteHalo, 4.5f);
    auto* trail = root->AddComponent<TrailRenderer>();
    trail->sharedMaterial = looks.whiteTrail;
    trail->time = 0.8f;
    trail->startWidth = 1.4f;
    trail->endWidth = 0;
    trail->startColor = {0.9f, 0.95f, 1, 0.8f};
    // Same colour as the start with alpha 0, so the tail fades out without changing hue.
    trail->endColor = {0.9f, 0.95f, 1, 0};
    trail->minVertexDistance = 0.5f;
    Mover(engine, *root, 50, 1.1f);
    GameObject* hunt = SensorPart(engine, *root, "Hunt", kHuntReach);
    hunt->AddComponent<TargetDetect4WhiteElf>();
    // Only the two long-range senses, this one and PylonSense, go on the friendSense layer; the
    // two touch parts below keep the layer SensorPart leaves them on.
    hunt->SetLayer(PhysicsLayers::friendSense);
    GameObject* pylons = SensorPart(engine, *root, "PylonSense", kPylonReach);
    pylons->AddComponent<PylonDetector>();
    pylons->SetLayer(PhysicsLayers::friendSense);
    SensorPart(engine, *root, "PylonTouch", kWhitePylonTouch)->AddComponent<ColliDestory4WhiteElf2Pylon>();
    SensorPart(engine, *root, "WispTouch", kWhiteWispTouch)->AddComponent<ColliDestroy4White>();
    return root;
}

// A pale green spirit; its "Gather" part takes gems only while it gathers.
GameObject* BuildGuardElf(Engine& engine) {
    const FriendLooks& looks = FriendLook();
    GameObject* root = engine.CreateObject(std::string(PrefabPath::guardElf));
    auto* body = root->AddComponent<Rigidbody>();
    body->drag = 0;
    root->AddComponent<OwnerHolder>();
    root->AddComponent<FarClean>();
    root->AddComponent<GuardElfController>();
    MeshPart(engine, root->transform(), "Core", looks.sphere, looks.guardCore, glm::vec3(2));
    Pulse(engine, *root, looks.guardHalo, 7);
    AttractMove* move = Mover(engine, *root, 40, 2);
    move->start_speed = 10;
    // This sphere lies inside the Touch sphere: something drawing near enters Touch at 4 and
    // Gather 1.5 units later.
    TriggerSphere(*engine.CreateObject("Gather", &root->transform()), 2.5f);
    SensorPart(engine, *root, "Touch", kGuardTouch)->AddComponent<Colli4GuardElf>();
    return root;
}

}  // namespace

// Only stores the builders. Nothing is created until one is called with an engine.
void RegisterSpiritTemplates(Resources& resources) {
    resources.Register(std::string(PrefabPath::whiteElf), BuildWhiteElf);
    resources.Register(std::string(PrefabPath::guardElf), BuildGuardElf);
}

}  // namespace qv
