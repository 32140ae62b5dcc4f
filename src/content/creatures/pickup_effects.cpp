/*
 * Builds the two collecting rings, along with the materials and chimes that go with pick-ups.
 * BuildRing makes the common part, a unit-sized trigger with a line circle of the same radius, and
 * hands the reach to CollectWave; the gem ring then adds a sound and a layer of its own. The
 * materials are made once, on the first call of PickupLooksShared, and shared from then on.
 */
#include "content/creatures/pickup_effects.hpp"

#include <string>

#include <glm/gtc/constants.hpp>

#include "content/physics_layers.hpp"
#include "content/sound/sound_players.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/synth/clip_builder.hpp"
#include "engine/audio/synth/clip_cache.hpp"
#include "engine/audio/synth/instrument.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/line_renderer.hpp"
#include "game/creatures/collect_wave_sounds.hpp"
#include "game/flight/skills/collect_wave.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/tag_constant.hpp"

namespace qv {

namespace {

// Gems in a ring sit 15 to 50 apart: a ring this wide reaches the next one, so a touched ring of
// gems is swept in a chain.
constexpr int kGemRingReach = 60;
// Twice the gem ring's reach.
constexpr int kBigBirdRingReach = 120;
// Corners of the drawn circle, 7.5 degrees apart; more make it smoother and cost more points per
// ring.
constexpr int kRingPoints = 48;

std::shared_ptr<Material> Lit(glm::vec4 colour) {
    auto m = std::make_shared<Material>("Lit", RenderQueue::Opaque);
    m->SetColor(colour);
    return m;
}

// Uses the transparent queue because the ring colours have an alpha of 0.8 and must blend with
// what lies behind them.
std::shared_ptr<Material> Ring(glm::vec4 colour) {
    auto m = std::make_shared<Material>("Ribbon", RenderQueue::Transparent);
    m->SetColor(colour);
    return m;
}

AudioClipPtr GemChime(Engine& engine) {
    return ClipsOf(engine).Compose("gem chime", 0.6, 0.5f, [](ClipBuilder& builder) {
        builder.Add(0, Instrument::Bell(1318.5f, 0.5), 0.8f);
        builder.Add(0.05, Instrument::Bell(1975.5f, 0.45), 0.5f);
    });
}

}  // namespace

// Stands outside the unnamed namespace because the header offers it to other files. Its bells
// start only 0.03 s apart, so they sound almost as one stroke.
AudioClipPtr CollectWaveClip(Engine& engine) {
    return ClipsOf(engine).Compose("collect wave", 0.5, 0.45f, [](ClipBuilder& builder) {
        builder.Add(0, Instrument::Bell(880, 0.45), 0.6f);
        builder.Add(0.03, Instrument::Bell(1320, 0.4), 0.35f);
    });
}

namespace {

// A ring that spreads to reach, with the tag that tells what it takes.
GameObject* BuildRing(Engine& engine, std::string_view path, std::string_view tag, int reach,
                      const std::shared_ptr<Material>& look) {
    GameObject* root = engine.CreateObject(std::string(path));
    root->SetTag(std::string(tag));
    // A kinematic body is moved by code and not by forces, so nothing the ring sweeps over can
    // push it.
    root->AddComponent<Rigidbody>()->isKinematic = true;
    auto* sphere = root->AddComponent<SphereCollider>();
    sphere->isTrigger = true;
    // Radius 1 matches the unit circle drawn below; change one without the other and the ring no
    // longer shows where it touches.
    sphere->radius = 1;
    auto* line = root->AddComponent<LineRenderer>();
    line->sharedMaterial = look;
    // Points in the object's own space follow its position and scale, so the drawn circle grows
    // together with the trigger.
    line->useWorldSpace = false;
    // Joins the last point to the first, which is why the loop below stops at 47 and adds no
    // closing point.
    line->loop = true;
    line->SetWidth(0.04f, 0.04f);
    for (int i = 0; i < kRingPoints; ++i) {
        // An even share of a full turn: point 12 of 48 is a quarter turn, at (0, 1, 0).
        const float a = glm::two_pi<float>() * float(i) / float(kRingPoints);
        line->positions.push_back({std::cos(a), std::sin(a), 0});
    }
    root->AddComponent<CollectWave>()->SetRange(reach);
    return root;
}

GameObject* BuildGemRing(Engine& engine) {
    GameObject* ring = BuildRing(engine, PrefabPath::collectWave4Gem, TagConstant::CollectWave4Gem, kGemRingReach,
                                 PickupLooksShared().gemRing);
    auto* chime = ring->AddComponent<AudioSource>();
    chime->clip = GemChime(engine);
    chime->group = SoundGroup(engine);
    // Keeps the chime from sounding just because the ring wakes; it has to be played by a call.
    chime->playOnAwake = false;
    ring->AddComponent<CollectWave4GemSound>();
    // Only the gem ring gets this layer; the big bird's ring keeps the one it was created with.
    ring->SetLayer(PhysicsLayers::gemRing);
    return ring;
}

GameObject* BuildBigBirdRing(Engine& engine) {
    return BuildRing(engine, PrefabPath::collectWave4BigBird, TagConstant::CollectWave4BigBird, kBigBirdRingReach,
                     PickupLooksShared().bigBirdRing);
}

}  // namespace

// The looks are built on the first call and live until the program ends. The struct is const but
// the materials it points to are not, so recolouring one changes everything drawn with it.
const PickupLooks& PickupLooksShared() {
    static const PickupLooks looks = [] {
        PickupLooks l;
        l.adventureBars = Lit({0.82f, 0.86f, 0.92f, 1});
        l.flock = Lit({1, 0.92f, 0.7f, 1});
        l.dayBars = Lit({0.35f, 0.45f, 0.8f, 1});
        l.dusk = Lit({1, 0.6f, 0.35f, 1});
        l.gemRing = Ring({0.75f, 1, 0.95f, 0.8f});
        l.bigBirdRing = Ring({1, 0.9f, 0.6f, 0.8f});
        return l;
    }();
    return looks;
}

void RegisterPickupEffects(Resources& resources) {
    resources.Register(std::string(PrefabPath::collectWave4Gem), BuildGemRing);
    resources.Register(std::string(PrefabPath::collectWave4BigBird), BuildBigBirdRing);
}

}  // namespace qv
