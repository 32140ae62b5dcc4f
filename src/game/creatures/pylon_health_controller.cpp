/*
 * Keeps a pylon's light level and derives its look, waves and spirit releases from it. OnEnable
 * picks the starting level and spirit count, and Change is the way in for later gains and losses:
 * it reacts to the hit, clamps the level, frees a spirit if due and refreshes the look. Update
 * runs the two clocks, one for the pause between big waves and one for the aura's pulse. Renderers
 * are given materials shared by level, so a level change swaps materials and does not edit them.
 */
#include "game/creatures/pylon_health_controller.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>

#include "engine/core/engine.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "game/creatures/wave_range.hpp"
#include "game/creatures/white_elf_spirit_controller.hpp"
#include "game/frame/event_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/gen_util.hpp"
#include "game/frame/movers.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/rnd_util.hpp"

namespace qv {

namespace {

constexpr glm::vec3 kInitialAura{0.1f, 0.1f, 0};
constexpr glm::vec3 kDimAuraGoal{0.3f, 0.3f, 0.3f};
constexpr float kRimRanges[] = {10, 5.0f, 2.0f, 0.8f, 0.4f};
constexpr float kNegativeRim = 0.25f;
constexpr double kAuraPulse = 1.0;  // seconds for a pulsed aura to settle
constexpr int kBigWaveRange = 500;

float Fraction(int h) { return std::min(std::max(float(h) * 0.25f, 0.0f), 1.0f); }

// Every pylon of one light level shares one material per part, so that a sky full of pylons
// still draws each part of each level in one instanced call.
std::shared_ptr<Material> LevelMaterial(const std::shared_ptr<Material>& base, std::string_view property, float value,
                                        int level) {
    // Keyed by the base material's id and the level, and kept for the life of the program. The
    // value is written only when a slot is first filled, so it must depend on nothing but the
    // level.
    static std::map<std::pair<uint64_t, int>, std::shared_ptr<Material>> cache;
    std::shared_ptr<Material>& slot = cache[{base->id(), level}];
    if (!slot) {
        slot = base->Clone();
        slot->SetFloat(property, value);
    }
    return slot;
}

MeshRenderer* RendererOf(const ObjectRef& part) {
    GameObject* o = part.Get();
    return o ? o->GetComponentInChildren<MeshRenderer>(true) : nullptr;
}

void Show(const ObjectRef& part, bool on) {
    if (GameObject* o = part.Get()) o->SetActive(on);
}

// Negative zero has a different bit pattern from zero but compares equal to it, so both are mapped
// to 0.
int FloatHash(float f) { return f == 0 ? 0 : std::bit_cast<int32_t>(f); }

}  // namespace

// Runs from 4 at light 0 through 5 at light 2 to 6 at light 4.
float PylonHealthController::GlowRangeFor(int h) { return std::min(float(h) * 0.25f, 1.0f) * 2 + 4; }

float PylonHealthController::RimRangeFor(int h) {
    if (h < 0) return kNegativeRim;
    // The table has one entry for each level from 0 to HealthLimit; raising the limit without
    // extending the table would read past its end.
    return kRimRanges[std::min(h, HealthLimit)];
}

int PylonHealthController::TurnSpeedFor(int h) { return int(float(h) * 0.25f * float(max_rotate)); }

glm::vec3 PylonHealthController::AuraSizeFor(int h) {
    const float a = float(h) * 0.25f;
    // Full light jumps to size 1 instead of following the blend, which at light 2 gives (0.2, 0.2,
    // 0.15) and would reach just 0.3 at light 4.
    if (std::fabs(a - 1) < 0.001f) return glm::vec3(1);
    return kInitialAura + (kDimAuraGoal - kInitialAura) * Fraction(h);
}

int PylonHealthController::PositionHash(const glm::vec3& p) {
    return FloatHash(p.x) ^ (FloatHash(p.y) << 2) ^ (FloatHash(p.z) >> 2);
}

void PylonHealthController::Awake() {
    if (GameObject* a = aura.Get()) auraScale_ = a->transform().localScale();
    // The originals must be taken before UpdateShow replaces the shared materials; otherwise the
    // level copies would be cloned from other level copies.
    if (MeshRenderer* r = RendererOf(glow)) glowBase_ = r->sharedMaterial;
    if (MeshRenderer* r = RendererOf(body)) bodyBase_ = r->sharedMaterial;
}

void PylonHealthController::OnEnable() {
    active_ = false;
    // A pooled pylon is a new pylon: the spirits its last use still held do not come with it.
    WhiteElfCnt = -1;
    if (big) {
        WhiteElfCnt = 0;
        waveRange_ = kBigWaveRange;
    }
    if (config) {
        health = config_health;
        // Overrides the count set for a big pylon above, whereas waveRange_ stays at the big
        // pylon's value.
        WhiteElfCnt = config_WhiteElfCnt;
    } else {
        health = RndUtil::Range(0, HealthLimit + 1);
        if (RndUtil::Rate100(20)) WhiteElfCnt = RndUtil::Range(1, 4);
    }
    if (WhiteElfCnt > 0) active_ = true;
    // Also covers a config_health left at its default of -1, which becomes 0.
    health = std::clamp(health, 0, HealthLimit);
    // Passing true keeps a pylon that starts at full light from being reported as newly lit.
    UpdateShow(true);
}

void PylonHealthController::Update() {
    // The clock stops once it has passed the interval, so the glow hidden by the last big wave is
    // shown again once, at the moment a new wave becomes possible.
    if (lastWaveTime_ <= _genWaveInterval) {
        lastWaveTime_ += float(Time::Get().deltaTime);
        if (lastWaveTime_ > _genWaveInterval) Show(glow, true);
    }
    if (GameObject* a = aura.Get()) {
        const double t = (Time::Get().time - auraPulseStart_) / kAuraPulse;
        // The aura jumps to twice its size and shrinks evenly back: 1.75 times after a quarter of
        // a second, 1 time after a full one.
        if (t < 1) a->transform().SetLocalScale(auraScale_ * float(2 - std::max(t, 0.0)));
        else if (a->transform().localScale() != auraScale_) a->transform().SetLocalScale(auraScale_);
    }
}

void PylonHealthController::Change(int delta) {
    // Both reactions run before the level moves, so shatter odds, shard colour and wave range come
    // from the light before this hit.
    if (delta < 0) OnHit();
    else if (delta > 0) TimedGenWave();
    health = std::clamp(health + delta, 0, HealthLimit);
    UpdateChangeState();
    UpdateShow(false);
}

void PylonHealthController::OnHit() {
    if (!RndUtil::Rate100(health <= 0 ? 20.0f : 5.0f)) return;
    const glm::vec3 at = transform().position();
    GameObject* shards = GenUtil::UnderHolder(PrefabPath::pylonApart, at);
    const float f = Fraction(health);
    // At light 2 this is halfway from startColor to white: (0.6, 0.6, 0.5, 1).
    const glm::vec4 colour = startColor + (glm::vec4(1) - startColor) * f;
    if (auto* look = shards->GetComponentInChildren<ParticleSystem>(true)) {
        look->material().SetColor("_EmissionColor", colour);
        look->startColor = colour;
    }
    ObjectPool::Instance().RecycleComposite(gameObject());
}

void PylonHealthController::AuroShock() { auraPulseStart_ = Time::Get().time; }

void PylonHealthController::PlayEffect() {
    gameObject().ForEachComponentInChildren<ParticleSystem>([](ParticleSystem* effect) { effect->Play(); }, true);
}

void PylonHealthController::StoryTrigger() {
    if (_StoryStageZero) _StoryStageZero(1);
}

void PylonHealthController::TimedGenWave() {
    const glm::vec3 at = transform().position();
    if (lastWaveTime_ > _genWaveInterval) {
        AuroShock();
        Show(glow, false);
        lastWaveTime_ = 0;
        const float a = float(health) * 0.25f;
        if (auto* wave = GenUtil::GenPylonWave(at, &gameObject())->GetComponent<IWaveRange>()) {
            // The reach grows with the square of the light, from a floor of 5 percent. With
            // waveRange_ at 1500, light 0 gives 75 and light 3 gives 876.
            wave->SetRange(int(std::floor((a * a * 0.95f + 0.05f) * float(waveRange_))));
        }
    }
    GenUtil::GenPylonSmallWave(at, &gameObject());
}

void PylonHealthController::UpdateChangeState() {
    // Clamping holds a full pylon at 4, so further gains pass this test too and free one spirit
    // each until the count runs out.
    if (health != HealthLimit || WhiteElfCnt <= 0) return;
    --WhiteElfCnt;
    const glm::vec3 at = transform().position();
    EventManager::Instance().SendEvent(RecordEvent(RecordEventType::wake_white_elf, at));
    WhiteElfSpiritController::GenWhiteElf(float(RndUtil::Range(30, 300)), at, &gameObject());
}

void PylonHealthController::auroControl2(bool init) {
    GameObject* sizeObject = auroSize.Get();
    Show(aura, true);
    if (sizeObject) sizeObject->transform().SetLocalScale(AuraSizeFor(health));
    if (std::fabs(float(health) * 0.25f - 1) < 0.001f && !init) {
        const glm::vec3 at = transform().position();
        RecordEvent lit(RecordEventType::enlight_pylon, at);
        // The hash depends on position alone, so repeated reports from a pylon that has not moved
        // carry the same number.
        lit.SetDegree(PositionHash(at));
        EventManager::Instance().SendEvent(lit);
    }
}

void PylonHealthController::UpdateShow(bool init) {
    auroControl2(init);
    if (active_) Show(spiritParticles, true);
    const int level = std::clamp(health, 0, HealthLimit);
    if (MeshRenderer* r = RendererOf(glow); r && glowBase_) {
        r->sharedMaterial = LevelMaterial(glowBase_, "_GlowRange", GlowRangeFor(health), level);
    }
    if (MeshRenderer* r = RendererOf(body); r && bodyBase_) {
        r->sharedMaterial = LevelMaterial(bodyBase_, "_RimRange", RimRangeFor(health), level);
    }
    if (GameObject* b = body.Get()) {
        if (auto* turn = b->GetComponent<Rotate>()) turn->speed = float(TurnSpeedFor(health));
    }
    // Change lowers the spirit count before it calls UpdateShow, so the hit that frees the last
    // spirit also hides the motes here.
    if (WhiteElfCnt < 1) active_ = false;
    Show(spiritParticles, active_);
}

}  // namespace qv
