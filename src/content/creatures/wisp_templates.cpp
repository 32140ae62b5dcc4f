/*
 * Builds the twelve wisps from one table of numbers and registers a builder for each row. A single
 * assembly routine serves them all: it makes the root and its solid collider, adds the look, the
 * mover and the triggers, then lets the row attach an extra controller if it has one. Collision
 * layers are given out last, by walking the finished tree and judging each object by its
 * components. A new wisp is therefore mostly a new row, while a new kind of part has to fit the
 * layer rules.
 */
#include "content/creatures/wisp_templates.hpp"

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "content/creatures/creature_looks.hpp"
#include "content/creatures/creature_parts.hpp"
#include "content/physics_layers.hpp"
#include "content/templates/collider_parts.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/trail_renderer.hpp"
#include "game/creatures/attract_move.hpp"
#include "game/creatures/ghost_explosion_controller.hpp"
#include "game/creatures/ghost_out_show.hpp"
#include "game/creatures/ghost_pulse_show.hpp"
#include "game/creatures/ghost_sprite_controller.hpp"
#include "game/creatures/ghost_variants.hpp"
#include "game/creatures/target_detect4_ghost.hpp"
#include "game/frame/count_down_effects.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/tag_constant.hpp"

namespace qv {

namespace {

constexpr float kBodyRadius = 1.2f;     // the solid collider the bird and other wisps hit
constexpr float kTouchRadius = 1.6f;    // the body trigger waves, pops and pylons reach
constexpr float kLifeTime = 20;
// WispKind::beat indexes both this array and the looks' pulses, so their orders must match: beat 2
// pairs pulses[2] with the frequency 1.6.
constexpr std::array<float, 3> kBeat{1, 0.6f, 1.6f};  // pulse frequencies, by pulse material

// The table fills these fields by position. Most are floats, so swapping two of them here would
// still compile and quietly change the wisps.
struct WispKind {
    std::string_view path;
    float maxSpeed = 45;
    float accelerate = 30;
    float accelerateMultip = 0;
    float maxRotate = 3;
    float rotateAccelerate = 2;
    float startSpeed = 0;
    bool quaternion = false;
    bool shell = false;
    size_t beat = 0;
    std::function<void(GameObject&)> variant;
};

// Wraps "add a V to the root" as a function, so that a table row can name a component type without
// having an object yet.
template <class V>
std::function<void(GameObject&)> With() {
    return [](GameObject& root) { root.AddComponent<V>(); };
}

// The table is a function-local static: it is built on the first call and lives until the program
// ends, which the registered builders rely on.
const std::array<WispKind, 12>& Kinds() {
    // The ghost3 row reads: top speed 70, acceleration 0.1, acceleration multiplier 0.6, turn
    // limit 2.5, turn acceleration 1.5, start speed 2, no quaternion turning, no shell, beat 2, no
    // variant.
    static const std::array<WispKind, 12> kinds{{
        {PrefabPath::ghost0, 45, 30, 0, 3, 2, 0, false, false, 0, {}},
        {PrefabPath::ghost1, 60, 40, 0, 3, 2, 0, false, true, 2, {}},
        {PrefabPath::ghost2, 38, 25, 0, 6, 4, 0, false, false, 1, {}},
        {PrefabPath::ghost3, 70, 0.1f, 0.6f, 2.5f, 1.5f, 2, false, false, 2, {}},
        {PrefabPath::ghost4, 50, 30, 0, 1.5f, 1, 0, true, false, 1, {}},
        {PrefabPath::ghost5, 55, 45, 0, 4, 4, 0, false, true, 2, With<Ghost5Controller>()},
        {PrefabPath::ghost6, 55, 30, 0, 3, 2, 0, false, false, 1, With<Ghost6Controller>()},
        {PrefabPath::ghost7, 91, 60, 0, 3, 2, 0, false, true, 2, With<Ghost7Controller>()},
        {PrefabPath::ghost8, 42, 25, 0, 3, 2, 0, false, false, 0, With<Ghost8Controller>()},
        {PrefabPath::ghost9, 208, 80, 0, 3, 2, 0, false, true, 2, With<Ghost9Controller>()},
        {PrefabPath::ghost10, 50, 30, 0, 4, 3, 0, false, false, 0, With<Ghost10Controller>()},
        {PrefabPath::ghost11, 45, 30, 0, 3, 2, 0, false, false, 1, With<Ghost11Controller>()},
    }};
    return kinds;
}

// The look by strength: three cores (one shown), a red halo and the trail particles, whose glow
// the life count-down dims as the wisp's time runs out.
void BuildLook(Engine& engine, GameObject& root) {
    const CreatureLooks& looks = CreatureLook();
    GameObject* look = engine.CreateObject("Look", &root.transform());
    ParticleSystem* sparks = Particles(engine, look->transform(), "TrailParticles", looks.trailParticles);
    sparks->gameObject().AddComponent<GhostTrailStub>();
    sparks->playOnAwake = true;
    sparks->emissionRate = 14;
    sparks->startLifetime = {0.5f, 0.9f};
    sparks->startSpeed = {0.5f, 2};
    sparks->startSize = {0.3f, 0.6f};
    sparks->shapeRadius = 0.4f;
    sparks->endSizeFactor = 0.2f;
    auto* show = look->AddComponent<GhostOutShow>();
    for (int i = 0; i < 3; ++i) {
        GameObject* core = MeshPart(engine, look->transform(), "Core" + std::to_string(i + 1), looks.sphere,
                                    looks.cores[size_t(i)], glm::vec3(1));
        // Only Core1 starts active. All three are pushed in the order of looks.cores, so one index
        // means the same core in both lists.
        core->SetActive(i == 0);
        show->coreArr.push_back(core);
    }
    MeshPart(engine, look->transform(), "Halo", looks.sphere, looks.halo, glm::vec3(2.2f));
}

// The mover child: the homing mover, the senses and their sphere, and the trail it switches on
// once the chase starts.
void BuildMover(Engine& engine, GameObject& root, const WispKind& kind) {
    GameObject* mover = engine.CreateObject("Mover", &root.transform());
    auto* move = mover->AddComponent<AttractMove>();
    move->MaxSpeed = move->speedLimit = kind.maxSpeed;
    move->accelerate = kind.accelerate;
    move->accelerateMultip = kind.accelerateMultip;
    move->MaxRotateSpeed = kind.maxRotate;
    move->rotateAccelerate = kind.rotateAccelerate;
    move->start_speed = kind.startSpeed;
    move->QuaternionType = kind.quaternion;
    // The detector shares this object with the mover and the trigger sphere. PutOnWispLayers looks
    // for it here to tell the sensing sphere from the other triggers.
    mover->AddComponent<TargetDetect4Ghost>();
    TriggerSphere(*mover, 1);  // the detector sizes it to its sensing reach
    GameObject* trailObject = engine.CreateObject("Trail", &mover->transform());
    auto* trail = trailObject->AddComponent<TrailRenderer>();
    trail->sharedMaterial = CreatureLook().trail;
    trail->time = 0.6f;
    trail->startWidth = 1.6f;
    trail->endWidth = 0;
    trail->minVertexDistance = 0.5f;
    trailObject->SetActive(false);
}

// Gives every object in the finished tree one of three layers, using an explicit stack in place of
// recursion. Order of visit doesn't matter, since each object is judged by its own components
// alone.
void PutOnWispLayers(GameObject& root) {
    std::vector<Transform*> stack{&root.transform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        GameObject& part = t->gameObject();
        const Collider* collider = part.GetComponent<Collider>();
        // The detector test has to come first: the mover's sphere is a trigger too and would
        // otherwise land on wispTouch. Of the rest, a trigger such as Body gets wispTouch, while
        // the root's solid collider and parts with no collider get wisp.
        if (part.GetComponent<TargetDetect4Ghost>()) part.SetLayer(PhysicsLayers::wispSense);
        else part.SetLayer(collider && collider->isTrigger ? PhysicsLayers::wispTouch : PhysicsLayers::wisp);
        for (Transform* child : t->children()) stack.push_back(child);
    }
}

// Puts one wisp together from its row. The root carries what acts on the whole wisp, and each
// trigger gets a child of its own so that its components and layer stay apart from the solid
// body's.
GameObject* BuildWisp(Engine& engine, const WispKind& kind) {
    const CreatureLooks& looks = CreatureLook();
    GameObject* root = engine.CreateObject(std::string(kind.path));
    root->SetTag(std::string(TagConstant::Ghost));
    auto* body = root->AddComponent<Rigidbody>();
    body->drag = 0;
    body->angularDrag = 0.05f;
    root->AddComponent<SphereCollider>()->radius = kBodyRadius;
    BuildLook(engine, *root);
    BuildMover(engine, *root, kind);

    GameObject* touch = engine.CreateObject("Body", &root->transform());
    // At 1.6 this trigger stands 0.4 outside the solid collider's 1.2, so it is entered before the
    // solid surfaces meet.
    TriggerSphere(*touch, kTouchRadius);
    touch->AddComponent<GhostExplosionController>();
    // A shelled kind gets two parts that come as a pair: a component on the touch trigger and the
    // shell mesh with its own.
    if (kind.shell) {
        touch->AddComponent<RedGhostPulse>();
        MeshPart(engine, root->transform(), "Shell", looks.sphere, looks.shell, glm::vec3(4.2f))
            ->AddComponent<GhostShell>();
    }

    GameObject* pulse = MeshPart(engine, root->transform(), "Pulse", looks.sphere, looks.pulses[kind.beat], glm::vec3(1));
    pulse->AddComponent<GhostPulseShow>()->frequncy = kBeat[kind.beat];
    TriggerSphere(*pulse, 2);

    root->AddComponent<GhostCountDown>()->totalLifeTime = kLifeTime;
    root->AddComponent<GhostSpriteController>();
    // The first five rows leave the variant empty, and calling an empty std::function throws,
    // hence the test.
    if (kind.variant) kind.variant(*root);
    // Must stay after every part is added, the variant's included: an object created later would
    // miss its layer.
    PutOnWispLayers(*root);
    return root;
}

}  // namespace

void RegisterWispTemplates(Resources& resources) {
    for (const WispKind& kind : Kinds()) {
        // The lambda holds a reference to the table row, not a copy. That works because the table
        // is static; rows local to this function would be gone by the time a wisp is built.
        resources.Register(std::string(kind.path), [&kind](Engine& engine) { return BuildWisp(engine, kind); });
    }
}

}  // namespace qv
