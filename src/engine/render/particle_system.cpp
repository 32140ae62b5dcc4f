#include "engine/render/particle_system.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/transform.hpp"

namespace qv {
namespace {

// Systems with no seed of their own get the next of a fixed sequence, so a run repeats.
uint32_t NextSeed() {
    static std::atomic<uint32_t> next{1};
    return next++ * 2654435761u;
}

}  // namespace

void ParticleSystem::Awake() {
    random_.seed(randomSeed != 0 ? randomSeed : NextSeed());
    ReserveForSettings();
    if (playOnAwake) Play();
}

void ParticleSystem::ReserveForSettings() {
    // Room for what the settings keep alive at once, so playing never grows the list step by step.
    float alive = emissionRate * std::max(startLifetime.min, startLifetime.max) + 1;
    for (const Burst& b : bursts) alive += float(std::max(b.count, 0));
    particles_.reserve(size_t(std::clamp(std::ceil(alive), 0.0f, float(std::max(maxParticles, 0)))));
}

void ParticleSystem::SetStartLifetimeMultiplier(float m) {
    const float scale = startLifetime.max != 0 ? m / startLifetime.max : 0;
    startLifetime = scale != 0 ? MinMax(startLifetime.min * scale, m) : MinMax(m);
}

void ParticleSystem::Play() {
    if (!emitting_) {
        cycleTime_ = 0;
        emitDebt_ = 0;
    }
    playing_ = true;
    emitting_ = true;
}

void ParticleSystem::Stop() {
    emitting_ = false;
    playing_ = false;
}

void ParticleSystem::StopAndClear() {
    Stop();
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) Spawn();
}

void ParticleSystem::EmitBursts(float from, float to) {
    for (const Burst& b : bursts) {
        if (b.time >= from && b.time < to) Emit(b.count);
    }
}

float ParticleSystem::Draw(const MinMax& range) {
    if (range.min == range.max) return range.min;
    return std::uniform_real_distribution<float>(std::min(range.min, range.max), std::max(range.min, range.max))(random_);
}

void ParticleSystem::Spawn() {
    // A direction uniform on the sphere, and a start point inside it.
    std::uniform_real_distribution<float> unit(-1, 1);
    const float z = unit(random_);
    const float a = glm::pi<float>() * unit(random_);
    const float r = std::sqrt(std::max(0.0f, 1 - z * z));
    const glm::vec3 dir(r * std::cos(a), r * std::sin(a), z);
    const float depth = std::cbrt((unit(random_) + 1) * 0.5f) * shapeRadius;
    const Transform& t = transform();
    const bool local = simulationSpace == SimulationSpace::Local;
    const glm::vec3 along = local ? dir : t.TransformDirection(dir);
    Particle p;
    p.position = (local ? glm::vec3(0.0f) : t.position()) + along * depth;
    p.velocity = along * Draw(startSpeed);
    p.color = startColor;
    p.size = Draw(startSize);
    p.age = 0;
    p.lifetime = std::max(Draw(startLifetime), 1e-3f);
    particles_.push_back(p);
}

glm::vec3 ParticleSystem::WorldPosition(const Particle& p) const {
    if (simulationSpace == SimulationSpace::World) return p.position;
    // Turned and moved with the object, not scaled: sizes and speeds stay in world units.
    const Transform& t = transform();
    return t.position() + t.rotation() * p.position;
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    // Age and move what is alive; the dead are swapped out.
    const glm::vec3 gravity(0, 0, -9.81f * gravityModifier);
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    if (emitting_) {
        const float before = cycleTime_;
        cycleTime_ += dt;
        EmitBursts(before, std::min(cycleTime_, duration));
        emitDebt_ += emissionRate * dt;
        const int due = int(emitDebt_);
        emitDebt_ -= float(due);
        Emit(due);
        if (cycleTime_ >= duration) {
            if (looping) {
                cycleTime_ = duration > 0 ? std::fmod(cycleTime_, duration) : 0;
                EmitBursts(0, cycleTime_);
            } else {
                emitting_ = false;
            }
        }
    }
    // Particles beyond a lowered ceiling go at once.
    if (int(particles_.size()) > maxParticles) particles_.resize(size_t(std::max(maxParticles, 0)));
    // A finished cycle of a system that does not loop plays on until its last particle dies.
    if (!emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace qv
