#include "content/galaxy/galaxy_templates.hpp"

#include <string>

#include "content/galaxy/galaxy_looks.hpp"
#include "content/galaxy/galaxy_menu.hpp"
#include "content/physics_layers.hpp"
#include "content/world/look_parts.hpp"
#include "content/world/world_looks.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/trail_renderer.hpp"
#include "game/creatures/pylon_pieces.hpp"
#include "game/flight/ray_cast_hit_control.hpp"
#include "game/frame/constant.hpp"
#include "game/frame/movers.hpp"
#include "game/frame/particle_controller.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/recycle_root.hpp"
#include "game/frame/tag_constant.hpp"
#include "game/galaxy/galaxy_riddle_manager.hpp"
#include "game/galaxy/relation_line_sprite.hpp"
#include "game/galaxy/riddle_cube.hpp"
#include "game/galaxy/riddle_holder.hpp"
#include "game/galaxy/shift_holder.hpp"
#include "game/galaxy/star_comp.hpp"
#include "game/world/highway_controller.hpp"

namespace qv {

namespace {

constexpr float kStarSize = 90;     // a star's body; its glow reaches well beyond
constexpr float kCrystalSize = 9;   // grid crystals lie 25 apart
constexpr float kTouchBox = 18;     // a generous box for a fingertip
constexpr int kRingSegments = 72;

// A pooled composite's root: returned whole, the deepest parts first.
GameObject* Root(Engine& engine, const char* name) {
    GameObject* root = engine.CreateObject(name);
    root->AddComponent<RecursiveLeaf>();
    return root;
}

GameObject* Child(Engine& engine, GameObject& parent, const char* name) {
    return engine.CreateObject(name, &parent.transform());
}

BoxCollider* TriggerBox(GameObject& o, const glm::vec3& size) {
    auto* box = o.AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = size;
    return box;
}

GameObject* BuildGalaxy(Engine& engine) {
    GameObject* root = Root(engine, "Galaxy");
    root->AddComponent<StarCompHolder>();
    root->AddComponent<GalaxyRiddleManager>();
    return root;
}

GameObject* BuildStar(Engine& engine) {
    GameObject* root = Root(engine, "Star");
    root->AddComponent<StarComp>();
    root->AddComponent<Rotate>();
    return root;
}

// A white-hot ball in a wide blue-white glow: a star seen from thousands of units away.
GameObject* BuildStarBall(Engine& engine) {
    const GalaxyLooks& g = GalaxyLook();
    GameObject* root = Root(engine, "StarBall");
    GameObject* core = LookPart(engine, root->transform(), Looks().sphere, g.starCore, {}, glm::vec3(kStarSize));
    LookPart(engine, root->transform(), Looks().sphere, g.starGlow, {}, glm::vec3(kStarSize * 4));
    root->AddComponent<PylonBallController>()->body = core->ref();
    return root;
}

// A thin luminous ring; its box reaches from far behind the galaxy up through the flight plane,
// so the bird flying over the ring crosses it. The box holds the whole play area round it, so it
// meets the bird's ambience detector alone, not every trigger in the sky.
GameObject* BuildOrbitRing(Engine& engine) {
    if (auto* physics = engine.GetSystem<PhysicsWorld>()) {
        for (int layer = 0; layer < 32; ++layer) {
            physics->SetLayerCollision(PhysicsLayers::galaxyRing, layer, layer == PhysicsLayers::ambience);
        }
    }
    GameObject* root = Root(engine, "Orbit");
    root->SetLayer(PhysicsLayers::galaxyRing);
    root->AddComponent<ShiftHolder>();
    root->AddComponent<Rotate>();
    auto* line = root->AddComponent<LineRenderer>();
    line->sharedMaterial = GalaxyLook().orbit;
    line->loop = true;
    line->SetColors({0.7f, 0.82f, 1, 0.45f}, {0.7f, 0.82f, 1, 0.45f});
    auto* circle = root->AddComponent<LineRenderer_Circle>();
    circle->segments = kRingSegments;
    // The pool makes the rings ahead, and a ring's points are laid and its star put on it in play.
    line->positions.reserve(size_t(kRingSegments) + 1);
    root->transform().ReserveChildren(1);
    TriggerBox(*root, {1, 1, 4.0f * float(Constant::GalaxyFar)})->SetEnabled(false);
    return root;
}

GameObject* BuildAura(Engine& engine) {
    GameObject* root = Root(engine, "Aura");
    LookPart(engine, root->transform(), Looks().sphere, GalaxyLook().aura, {}, glm::vec3(kStarSize * 9));
    return root;
}

GameObject* BuildSparkle(Engine& engine) {
    GameObject* root = engine.CreateObject("Sparkle");
    auto* p = Child(engine, *root, "Sparks")->AddComponent<ParticleSystem>();
    p->playOnAwake = false;
    p->sharedMaterial = GalaxyLook().sparkle;
    p->looping = false;
    p->duration = 0.1f;
    p->emissionRate = 0;
    p->bursts = {{0, 12}};
    p->startLifetime = {0.6f, 1.4f};
    p->startSpeed = {20, 60};
    p->startSize = {25, 60};
    p->startColor = {1, 1, 0.95f, 1};
    p->endSizeFactor = 0.1f;
    p->shapeRadius = 10;
    root->AddComponent<ParticleController>();
    return root;
}

GameObject* BuildRiddle(Engine& engine) {
    GameObject* root = Root(engine, "Riddle");
    root->AddComponent<RiddleHolder>();
    return root;
}

// A crystal: a gem burning gold in its halo when lit, a cold slate gem when dark, turning slowly.
GameObject* BuildCrystal(Engine& engine) {
    const GalaxyLooks& g = GalaxyLook();
    GameObject* root = Root(engine, "Crystal");
    root->SetTag(std::string(TagConstant::RiddleCube));
    root->AddComponent<RiddleCube>();
    GameObject* show = Child(engine, *root, "Show");
    TriggerBox(*show, glm::vec3(kCrystalSize));
    show->AddComponent<RiddleCubeShowController>();
    GameObject* spin = Child(engine, *show, "Spin");
    spin->AddComponent<Rotate>();
    GameObject* on = Child(engine, *spin, "on");
    LookPart(engine, on->transform(), Looks().gem, g.crystalLit, {}, {kCrystalSize, kCrystalSize, kCrystalSize * 1.4f});
    LookPart(engine, on->transform(), Looks().sphere, g.crystalLitHalo, {}, glm::vec3(kCrystalSize * 2));
    GameObject* off = Child(engine, *spin, "off");
    LookPart(engine, off->transform(), Looks().gem, g.crystalDark, {}, {kCrystalSize, kCrystalSize, kCrystalSize * 1.4f});
    GameObject* touch = Child(engine, *root, "RiddleTouchArea");
    touch->SetLayer(RayCastHitControl::kTouchLayer);
    TriggerBox(*touch, glm::vec3(kTouchBox));
    touch->AddComponent<RiddleTouch>();
    return root;
}

// width: of the straight line, which is drawn between stars thousands of units away.
GameObject* LineRoot(Engine& engine, const char* name, const std::shared_ptr<Material>& material, float width) {
    GameObject* root = Root(engine, name);
    auto* trail = root->AddComponent<TrailRenderer>();
    trail->sharedMaterial = material;
    trail->endWidth = 0;
    auto* line = root->AddComponent<LineRenderer>();
    line->sharedMaterial = material;
    line->SetWidth(width, width);
    line->SetColors({0.8f, 0.9f, 1, 0}, {0.8f, 0.9f, 1, 0});
    root->AddComponent<RelationLineSprite>();
    return root;
}

GameObject* BuildRippleLine(Engine& engine) { return LineRoot(engine, "RippleLine", GalaxyLook().ripple, 1); }
GameObject* BuildConstellationLine(Engine& engine) {
    return LineRoot(engine, "ConstellationLine", GalaxyLook().constellation, 60);
}

// A lane of faint blue light with wind streaming along it; the root is stretched to the link.
GameObject* BuildHighway(Engine& engine) {
    const GalaxyLooks& g = GalaxyLook();
    GameObject* root = engine.CreateObject("Highway");
    root->SetTag(std::string(TagConstant::Highway));
    root->AddComponent<HighwayController>();
    TriggerBox(*root, glm::vec3(1));
    // The quad faces +z; the camera looks at the flight plane from -z.
    LookPart(engine, root->transform(), Looks().quad, g.highwayBody, {}, {0.5f, 1, 1})->transform().SetLocalEulerAngles({0, 180, 0});
    auto* wind = Child(engine, *root, "Wind")->AddComponent<ParticleSystem>();
    wind->sharedMaterial = g.highwayWind;
    // Motes drifting in the lane; in world space, so the deep galaxy tree is not walked for each.
    wind->emissionRate = 12;
    wind->startLifetime = {2, 4};
    wind->startSpeed = {4, 10};
    wind->startSize = {2, 5};
    wind->shapeRadius = 40;
    return root;
}

}  // namespace

void RegisterGalaxyTemplates(Resources& resources) {
    resources.Register(std::string(PrefabPath::pylonCompHolder), BuildGalaxy);
    resources.Register(std::string(PrefabPath::pylonComp), BuildStar);
    resources.Register(std::string(PrefabPath::shiftHolder), BuildOrbitRing);
    resources.Register(std::string(PrefabPath::shineAura), BuildAura);
    resources.Register(std::string(PrefabPath::shine), BuildSparkle);
    resources.Register(std::string(PrefabPath::riddleHolder), BuildRiddle);
    resources.Register(std::string(PrefabPath::riddleCubeHolder), BuildCrystal);
    resources.Register(std::string(PrefabPath::relationLineHolder), BuildRippleLine);
    resources.Register(std::string(PrefabPath::galaxyRelationLine), BuildConstellationLine);
    resources.Register(std::string(PrefabPath::highway), BuildHighway);
    resources.Register(std::string(PrefabPath::pylonBall), BuildStarBall);
    RegisterGalaxyMenuTemplates(resources);
}

}  // namespace qv
