/*
 * Builds the skill objects and registers each builder under its prefab path. A builder works
 * between BeginBuild and EndBuild: it creates and tags a root, adds its look and, where the kind
 * has one, a trigger, then the component that drives it. Eight waves come from one table and one
 * builder; the red elf wave, the pop and the cloud have their own. Meshes and rings are made at
 * unit size.
 */
#include "content/skills/skill_templates.hpp"

#include <cmath>
#include <memory>
#include <string_view>

#include <glm/gtc/constants.hpp>

#include "content/templates/collider_parts.hpp"
#include "content/creatures/pylon_templates.hpp"
#include "content/physics_layers.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_builders.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "game/flight/skills/collect_wave.hpp"
#include "game/flight/skills/hurt_cloud_controller.hpp"
#include "game/flight/skills/pop_controller.hpp"
#include "game/flight/skills/red_elf_wave.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/recycling_helpers.hpp"
#include "game/frame/tag_constant.hpp"
#include "game/world/parti_spread_controllser.hpp"
#include "game/world/spawn_tables.hpp"

namespace qv {

namespace {

constexpr int kRingPoints = 64;

// Returns a new material on every call, so a later change of colour or alpha on one leaves the
// others alone. A caller that wants sharing keeps the result, as BuildPop does.
std::shared_ptr<Material> Glow(const glm::vec4& color, float alpha = 1) {
    auto m = std::make_shared<Material>("Glow", RenderQueue::Additive);
    m->SetColor(color);
    m->SetFloat("_Alpha", alpha);
    return m;
}

const std::shared_ptr<Mesh>& SphereMesh() {
    static const std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>(MeshBuilders::Sphere(1, 20, 12));
    return mesh;
}

// An inner radius of 0 closes the ring into a filled disc. Built on the first call, then shared.
const std::shared_ptr<Mesh>& DiscMesh() {
    static const std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>(MeshBuilders::Ring(0, 1, 40));
    return mesh;
}

// A glowing ring of radius 1 in the object's own plane; the wave's scale spreads it.
LineRenderer* Ring(GameObject& o, const glm::vec4& color, float width) {
    auto* line = o.AddComponent<LineRenderer>();
    // Points are read in the object's own space, so scaling the object widens the ring; in world
    // space it would stay at radius 1 round the origin.
    line->useWorldSpace = false;
    line->loop = true;
    line->SetWidth(width, width);
    for (int i = 0; i < kRingPoints; ++i) {
        // Dividing by the full count keeps the last point off the first: i = 16 gives a quarter
        // turn, (0, 1), and i = 63 stops at 354.375 degrees, from where the loop draws the closing
        // segment.
        const float a = glm::two_pi<float>() * float(i) / float(kRingPoints);
        line->positions.push_back({std::cos(a), std::sin(a), 0});
    }
    line->sharedMaterial = Glow(color);
    return line;
}

struct WaveLook {
    std::string_view path;
    std::string_view tag;
    int maxSize;
    glm::vec4 color;
    float width;
    // Set by the last two rows alone; the others keep the layer their object is created with.
    bool pylon = false;
};

// Sizes are the final radii; colours tell the kinds apart: the bird's own cyan, the companions'
// gold, the hurting wave red, the stiffening wave ice blue, the pylons' warm white (their light).
// The gem and big-bird rings come with the pick-ups.
constexpr WaveLook kWaves[] = {
    {PrefabPath::collectWave, TagConstant::CollectWave, 45, {0.45f, 0.85f, 1, 0.95f}, 1.4f},
    {PrefabPath::collectWave4SmallBird, "Untagged", 12, {0.7f, 0.9f, 1, 0.7f}, 0.6f},
    {PrefabPath::collectWave4NoEnegy, "Untagged", 8, {0.6f, 0.6f, 0.7f, 0.6f}, 0.5f},
    {PrefabPath::collectWave4Bird5, TagConstant::CollectWave4Bird5, 30, {1, 0.8f, 0.35f, 0.9f}, 1.0f},
    {PrefabPath::hurtWave, TagConstant::HurtWave, 40, {1, 0.25f, 0.3f, 0.9f}, 1.2f},
    {PrefabPath::stiffShow, TagConstant::StiffWave, 40, {0.6f, 0.8f, 1, 0.9f}, 2.0f},
    {PrefabPath::pylonWave, TagConstant::PylonWave, 80, {1, 0.88f, 0.62f, 0.95f}, 3.0f, true},
    {PrefabPath::pylonWaveSmall, TagConstant::SmallWave, 20, {1, 0.92f, 0.75f, 0.8f}, 1.2f, true},
};

GameObject* BuildWave(Engine& engine, const WaveLook& look) {
    engine.BeginBuild();
    GameObject* root = engine.CreateObject(std::string(look.path));
    root->SetTag(std::string(look.tag));
    KinematicTrigger(*root, 1);  // it also meets bodiless objects such as riddle cubes
    root->AddComponent<OwnerHolder>();
    Ring(*root, look.color, look.width);
    if (look.pylon) root->SetLayer(PhysicsLayers::pylonWave);
    // The stiff look: a frosted disc inside the ring, shown only on request.
    GameObject* stiff = engine.CreateObject("StiffLook", &root->transform());
    stiff->AddComponent<MeshRenderer>(DiscMesh(), Glow({0.6f, 0.8f, 1, 1}, 0.15f));
    stiff->SetActive(false);
    auto* wave = root->AddComponent<CollectWave>();
    wave->MaxSize = look.maxSize;
    wave->stiffW = stiff;
    engine.EndBuild();
    return root;
}

// Driven by RedElfWave instead of CollectWave, so it stays out of the table: it has its own layer
// and carries neither an OwnerHolder nor a stiff look.
GameObject* BuildRedElfWave(Engine& engine) {
    engine.BeginBuild();
    GameObject* root = engine.CreateObject(std::string(PrefabPath::waveRedElf));
    root->SetTag(std::string(TagConstant::RedElfWave));
    root->SetLayer(PhysicsLayers::redWave);
    KinematicTrigger(*root, 1);
    Ring(*root, {1, 0, 0, 0.5f}, 1.2f);
    root->AddComponent<RedElfWave>()->MaxSize = 40;
    engine.EndBuild();
    return root;
}

// A short white-gold flash the size of the blast.
GameObject* BuildPop(Engine& engine) {
    engine.BeginBuild();
    GameObject* root = engine.CreateObject(std::string(SpawnPrefabPath::get(SpawnEnum::Pop)));
    root->SetTag(std::string(TagConstant::Pop));
    KinematicTrigger(*root, 1);
    root->AddComponent<TargetPos>();
    // One material for every pop, unlike the waves: a change to it would show on all pops at once.
    static const std::shared_ptr<Material> flash = Glow({1, 0.95f, 0.8f, 1}, 0.35f);
    root->AddComponent<MeshRenderer>(SphereMesh(), flash);
    root->AddComponent<PopController>();
    engine.EndBuild();
    return root;
}

// A dark violet swirl that swells over the sky and fades before it bursts.
GameObject* BuildHurtCloud(Engine& engine) {
    engine.BeginBuild();
    GameObject* root = engine.CreateObject(std::string(PrefabPath::hurtCloud));
    root->SetTag(std::string(TagConstant::HurtCloud));
    // Goes both to the disc's renderer and to the controller, so what the controller changes on it
    // shows on the disc. Made anew for each build, it keeps one cloud's fade off another's.
    auto symbolMaterial = Glow({0.75f, 0.2f, 0.9f, 1}, 0.6f);
    GameObject* symbol = engine.CreateObject("Symbol", &root->transform());
    symbol->AddComponent<MeshRenderer>(DiscMesh(), symbolMaterial);
    GameObject* dust = engine.CreateObject("Particles", &root->transform());
    auto* particles = dust->AddComponent<ParticleSystem>();
    particles->emissionRate = 40;
    particles->maxParticles = 0;
    particles->startLifetime = {0.6f, 1.2f};
    particles->startSpeed = {1, 3};
    particles->startSize = {1.5f, 3};
    particles->startColor = {0.8f, 0.3f, 1, 0.8f};
    particles->sharedMaterial = Glow({0.8f, 0.3f, 1, 1});
    auto* spread = dust->AddComponent<PartiSpreadControllser>();
    // The spread and the cloud controller below are given the same particle system, so a setting
    // changed through one also holds for the other.
    spread->particleSystem = particles;
    auto* cloud = root->AddComponent<HurtCloudController>();
    cloud->symbol = symbolMaterial;
    cloud->_particleSystem = particles;
    engine.EndBuild();
    return root;
}

}  // namespace

void RegisterSkillTemplates(Resources& resources) {
    for (const WaveLook& look : kWaves) {
        // The lambda keeps a reference to the row, not a copy, and can run long after this loop.
        // That works because kWaves has static storage; rows in a local table would dangle.
        resources.Register(std::string(look.path), [&look](Engine& engine) { return BuildWave(engine, look); });
    }
    resources.Register(std::string(PrefabPath::waveRedElf), BuildRedElfWave);
    resources.Register(std::string(SpawnPrefabPath::get(SpawnEnum::Pop)), BuildPop);
    resources.Register(std::string(PrefabPath::hurtCloud), BuildHurtCloud);
}

}  // namespace qv
