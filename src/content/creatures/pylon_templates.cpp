#include "content/creatures/pylon_templates.hpp"

#include <string>

#include "content/templates/collider_parts.hpp"
#include "content/creatures/creature_parts.hpp"
#include "content/creatures/friend_looks.hpp"
#include "content/sound/sound_players.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/synth/clip_builder.hpp"
#include "engine/audio/synth/clip_cache.hpp"
#include "engine/audio/synth/instrument.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "game/creatures/pylon_controller.hpp"
#include "game/creatures/pylon_gate_controller.hpp"
#include "game/creatures/pylon_health_controller.hpp"
#include "game/creatures/pylon_pieces.hpp"
#include "game/frame/count_down_lift_cycle.hpp"
#include "game/frame/movers.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/recycle_root.hpp"
#include "game/frame/tag_constant.hpp"

namespace qv {

namespace {


constexpr float kTouchRadius = 9;     // what the bird, waves and spirits reach
constexpr float kAuraAcross = 70;     // the aura's width at full light
constexpr glm::vec3 kStone{8, 8, 30}; // the column, standing along z
constexpr float kBigFactor = 2.5f;

// The stone, its glow, the aura and the spirits it holds, with the light that drives them.
PylonHealthController* BuildPylonParts(Engine& engine, GameObject& root, float size) {
    const FriendLooks& looks = FriendLook();
    GameObject* body = engine.CreateObject("Body", &root.transform());
    body->AddComponent<MeshRenderer>(nullptr, looks.stone);
    body->AddComponent<Rotate>();
    body->AddComponent<PylonShapeController>()->scale = kStone * size;
    GameObject* glow = MeshPart(engine, root.transform(), "Glow", looks.sphere, looks.pylonGlow, glm::vec3(11 * size));
    GameObject* aura = engine.CreateObject("Aura", &root.transform());
    GameObject* auraSize = engine.CreateObject("AuroSize", &aura->transform());
    MeshPart(engine, auraSize->transform(), "Ring", looks.ring, looks.aura, glm::vec3(kAuraAcross * size));
    ParticleSystem* motes = Particles(engine, root.transform(), "Spirits", looks.spiritMotes);
    motes->playOnAwake = true;
    motes->emissionRate = 8;
    motes->startLifetime = {1.5f, 2.5f};
    motes->startSpeed = {1, 3};
    motes->startSize = {0.6f, 1.2f};
    motes->shapeRadius = 6 * size;
    motes->startColor = {1, 1, 1, 0.9f};
    motes->ReserveForSettings();  // it wakes when the pylon first shows its spirits, in play
    auto* light = root.AddComponent<PylonHealthController>();
    light->body = body;
    light->glow = glow;
    light->aura = aura;
    light->auroSize = auraSize;
    light->spiritParticles = &motes->gameObject();
    return light;
}

GameObject* BuildPylon(Engine& engine, std::string_view path) {
    GameObject* root = engine.CreateObject(std::string(path));
    root->SetTag(std::string(TagConstant::Pylon));
    KinematicTrigger(*root, kTouchRadius);
    BuildPylonParts(engine, *root, 1);
    root->AddComponent<PylonController>();
    return root;
}

GameObject* BuildBrokenPylon(Engine& engine) {
    GameObject* root = BuildPylon(engine, PylonTemplatePath::brokenPylon);
    root->AddComponent<BrokenPylonController>()->_transform = root->transform().Find("Body")->gameObject().ref();
    return root;
}

// The large pylon: no spirits, a wave of 500 at most, and the gate it opens once lit.
GameObject* BuildBigPylon(Engine& engine) {
    GameObject* root = engine.CreateObject(std::string(PylonTemplatePath::bigPylon));
    root->SetTag(std::string(TagConstant::Pylon));
    KinematicTrigger(*root, kTouchRadius * kBigFactor);
    BuildPylonParts(engine, *root, kBigFactor)->big = true;
    root->AddComponent<BigPylonController>();
    return root;
}

// The story gate: a large pylon between two side pylons that appear and glide apart.
GameObject* BuildPylonGate(Engine& engine) {
    GameObject* root = engine.CreateObject(std::string(PylonTemplatePath::pylonGate));
    auto* gate = root->AddComponent<PylonGateController>();
    GameObject* middle = BuildBigPylon(engine);
    middle->SetName("MiddlePylon");
    middle->transform().SetParent(&root->transform(), false);
    middle->GetComponent<BigPylonController>()->pylonGate = root;
    gate->middlePylon = middle;
    gate->MiddleCube = &middle->transform().Find("Body")->gameObject();
    for (float side : {-1.0f, 1.0f}) {
        GameObject* pylon = engine.CreateObject(side < 0 ? "LeftPylon" : "RightPylon", &root->transform());
        BuildPylonParts(engine, *pylon, 1.5f);
        pylon->SetActive(false);
        (side < 0 ? gate->leftPylon : gate->rightPylon) = pylon;
    }
    ParticleSystem* split = Particles(engine, root->transform(), "SplitAnimate", FriendLook().shards);
    split->looping = false;
    split->duration = 0.1f;
    split->emissionRate = 0;
    split->bursts = {{0, 80}};
    split->startLifetime = {1.5f, 2.5f};
    split->startSpeed = {10, 30};
    split->startSize = {1, 2.5f};
    gate->SplitAnimate = &split->gameObject();
    GameObject* flow = engine.CreateObject("FlowPos", &root->transform());
    flow->SetTag(std::string(TagConstant::FlowPos));
    flow->SetActive(false);
    gate->FlowPos = flow;
    return root;
}

// The stone that falls apart, fading in 2.5 s.
GameObject* BuildPylonApart(Engine& engine) {
    GameObject* root = engine.CreateObject(std::string(PrefabPath::pylonApart));
    ParticleSystem* shards = Particles(engine, root->transform(), "Shards", FriendLook().shards);
    shards->looping = false;
    shards->duration = 0.1f;
    shards->emissionRate = 0;
    shards->bursts = {{0, 40}};
    shards->startLifetime = {1.5f, 2.5f};
    shards->startSpeed = {4, 14};
    shards->startSize = {0.8f, 2.2f};
    shards->gravityModifier = 0.6f;
    shards->shapeRadius = 6;
    // Each shatter tints its shards: their own material, and the colour in it, made with the
    // template rather than at a first shatter in play.
    shards->material().SetColor("_EmissionColor", glm::vec4(1));
    root->AddComponent<CountDownLiftCycleRecycle>()->totalLifeTime = float(PylonApartController::fadeTime);
    root->AddComponent<PylonApartController>()->shards = shards;
    return root;
}

// The stone's shape, lent out for its mesh only.
GameObject* BuildPylonShape(Engine& engine) {
    GameObject* root = engine.CreateObject(std::string(PrefabPath::pylonShapeCube) + "0");
    root->AddComponent<MeshRenderer>(FriendLook().column, FriendLook().stone)->SetEnabled(false);
    return root;
}

// The deep hum of a pylon's big wave.
GameObject* BuildPylonWaveSound(Engine& engine) {
    GameObject* root = engine.CreateObject(std::string(PrefabPath::pylonWaveSound));
    auto* source = root->AddComponent<AudioSource>();
    source->clip = ClipsOf(engine).Compose("pylon wave", 1.4, 0.5f, [](ClipBuilder& builder) {
        builder.Add(0, Instrument::Bell(392, 1.3), 0.4f);
        builder.Add(0.05, Instrument::Bell(587, 1.2), 0.25f);
    });
    root->AddComponent<CountDownLiftCycleRecycle>()->totalLifeTime = 1.5f;
    return root;
}

// The pylon a solved riddle leaves in a galaxy: at full light, holding no spirits, so it answers
// every touch with its waves.
GameObject* BuildGalaxyPylon(Engine& engine) {
    GameObject* root = BuildPylon(engine, PrefabPath::pylon4Galaxy);
    auto* light = root->GetComponent<PylonHealthController>();
    light->config = true;
    light->config_health = PylonHealthController::HealthLimit;
    light->config_WhiteElfCnt = 0;
    return root;
}

}  // namespace

void RegisterPylonTemplates(Resources& resources) {
    resources.Register(std::string(PylonTemplatePath::pylon),
                       [](Engine& engine) { return BuildPylon(engine, PylonTemplatePath::pylon); });
    resources.Register(std::string(PylonTemplatePath::brokenPylon), BuildBrokenPylon);
    resources.Register(std::string(PylonTemplatePath::bigPylon), BuildBigPylon);
    resources.Register(std::string(PylonTemplatePath::pylonGate), BuildPylonGate);
    resources.Register(std::string(PrefabPath::pylonApart), BuildPylonApart);
    resources.Register(std::string(PrefabPath::pylonShapeCube) + "0", BuildPylonShape);
    resources.Register(std::string(PrefabPath::pylonWaveSound), BuildPylonWaveSound);
    resources.Register(std::string(PrefabPath::pylon4Galaxy), BuildGalaxyPylon);
}

}  // namespace qv
