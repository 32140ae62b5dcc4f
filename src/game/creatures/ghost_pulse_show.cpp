/*
 * Derives two contact reactions from the time elapsed since the last Inform, so a new contact
 * simply restarts the reaction. GhostPulseShow also computes a steady beat and writes it to the
 * shared material while settled, or to the renderer's own instance values while flaring or away.
 * RedGhostPulse only scales a separate shell object and leaves materials alone.
 */
#include "game/creatures/ghost_pulse_show.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/frame/tag_constant.hpp"

namespace qv {

namespace {

bool PulseTag(const GameObject& o) {
    using T = TagConstant;
    return o.CompareTag(T::CollectWave) || o.CompareTag(T::CollectWave4Bird5) || o.CompareTag(T::PylonWave) ||
           o.CompareTag(T::Player) || o.CompareTag(T::SmallBird) || o.CompareTag(T::SmallBird0) ||
           o.CompareTag(T::WhiteWisp) || o.CompareTag(T::CollectWave4BigBird);
}

// The wave tags of PulseTag alone: the bird, small birds and white wisps do not make the shell
// flinch.
bool FlinchTag(const GameObject& o) {
    using T = TagConstant;
    return o.CompareTag(T::CollectWave) || o.CompareTag(T::CollectWave4Bird5) || o.CompareTag(T::PylonWave) ||
           o.CompareTag(T::CollectWave4BigBird);
}

double Now(const Component& c) { return c.gameObject().engine().time().time; }

}  // namespace

void GhostPulseShow::Awake() { renderer_ = GetComponent<MeshRenderer>(); }

void GhostPulseShow::SetOwn(InstanceFloat which, float value) {
    if (renderer_) renderer_->instanceValues.Set(which, value);
}

void GhostPulseShow::Share() {
    if (renderer_) renderer_->instanceValues.Clear();
}

void GhostPulseShow::SetShared(std::string_view name, float value) {
    if (renderer_ && renderer_->sharedMaterial) renderer_->sharedMaterial->SetFloat(name, value);
}

void GhostPulseShow::OnEnable() {
    away = false;
    glowMax = 1;
    // So far in the past that Update sees no flare running when the object is enabled again.
    informTime = -1e9;
    Share();
    SetShared("_GlowRange", 0.5f);
    transform().SetLocalScale(glm::vec3(1));
}

void GhostPulseShow::Update() {
    const double now = Now(*this);
    const float a = float(std::sin(now * std::numbers::pi * frequncy));
    // The strength holds at 5 while the sine is negative and dips to 2 at its peak; a sine of 0.5
    // gives 3.5. At frequency 1 the cycle lasts 2 s.
    const float strength = a < 0 ? 5.0f : 5.0f - 3.0f * std::min(a, 1.0f);
    const double since = now - informTime;
    if (since < informDuration) {
        const float rate = std::min(float(since / informDuration), 1.0f);
        // Halfway through the flare, at 0.75 s, the scale is 1.5 and the glow range 0.75. An away
        // pulse keeps the range that AwayState set.
        transform().SetLocalScale(glm::vec3(2 - rate));
        SetOwn(InstanceFloat::Strength, strength);
        if (!away) SetOwn(InstanceFloat::GlowRange, 1 + rate * (0.5f - 1));
        return;
    }
    if (away) {
        // No Share here: clearing the instance values would also drop the wide glow range.
        SetOwn(InstanceFloat::Strength, strength);
        return;
    }
    Share();
    SetShared("_Strength", strength);
}

void GhostPulseShow::OnTriggerEnter(Collider& other) {
    if (PulseTag(other.gameObject())) Inform();
}

void GhostPulseShow::Inform() {
    if (!away) informTime = Now(*this);
}

void GhostPulseShow::AwayState() {
    away = true;
    GlowRange(1.5f);
}

void GhostPulseShow::GlowRange(float range) { SetOwn(InstanceFloat::GlowRange, range); }

void GhostPulseShow::UpdateSize(float size) { transform().SetLocalScale(glm::vec3(size)); }

void RedGhostPulse::Awake() {
    // The search starts at the parent, so the shell may be a sibling of this object.
    if (Transform* parent = transform().parent()) {
        if (auto* shell = parent->gameObject().GetComponentInChildren<GhostShell>(true)) shell_ = &shell->gameObject();
    }
}

void RedGhostPulse::OnEnable() {
    informTime = -1e9;
    if (shell_) shell_->transform().SetLocalScale(glm::vec3(1));
}

void RedGhostPulse::Update() {
    const double since = Now(*this) - informTime;
    if (!shell_ || since >= informDuration) return;
    const float rate = std::min(float(since / informDuration), 1.0f);
    // The scale falls from 1.5 to 1; at 0.25 s it is 1.25.
    shell_->transform().SetLocalScale(glm::vec3(1.5f - 0.5f * rate));
}

void RedGhostPulse::OnTriggerEnter(Collider& other) {
    if (FlinchTag(other.gameObject())) Inform();
}

void RedGhostPulse::Inform() { informTime = Now(*this); }

}  // namespace qv
