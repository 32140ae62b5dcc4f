#pragma once
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/material.hpp"
#include "engine/render/render_component.hpp"

namespace qv {

// A value drawn uniformly between two bounds for each new particle (equal bounds: a constant).
struct MinMax {
    float min = 1;
    float max = 1;
    MinMax() = default;
    MinMax(float constant) : min(constant), max(constant) {}  // NOLINT: a constant reads as a range
    MinMax(float lo, float hi) : min(lo), max(hi) {}
};

// Sprites emitted from a sphere round the object, moving outward and falling with gravity,
// simulated once a frame by the render scene in scaled game time (they stop while paused).
class ParticleSystem : public RenderComponent {
public:
    // World: particles stay where they were emitted as the object moves on (trails of sparks).
    // Local: they move and turn with the object (an aura round a pylon).
    enum class SimulationSpace { World, Local };

    struct Particle {
        glm::vec3 position;  // in the simulation space
        glm::vec3 velocity;
        glm::vec4 color;
        float size;
        float age;
        float lifetime;
    };
    struct Burst {
        float time;  // seconds after Play
        int count;
    };

    bool playOnAwake = true;
    bool looping = true;
    float duration = 5;           // one cycle; a system that does not loop stops emitting after it
    float emissionRate = 10;      // particles per second
    int maxParticles = 1000;      // the ceiling: no new particle while this many are alive
    std::vector<Burst> bursts;    // extra particles at set times of each cycle
    MinMax startLifetime{5};      // seconds
    MinMax startSpeed{5};
    MinMax startSize{1};
    glm::vec4 startColor{1, 1, 1, 1};
    glm::vec4 endTint{1, 1, 1, 0};  // the colour is multiplied toward this over a particle's life
    float endSizeFactor = 1;        // and the size toward start size times this
    float shapeRadius = 1;          // particles start inside this sphere and fly away from its centre
    float gravityModifier = 0;      // times 9.81 downward (-z of the simulation space)
    SimulationSpace simulationSpace = SimulationSpace::World;
    uint32_t randomSeed = 0;        // 0: a different, repeatable seed per system
    std::shared_ptr<Material> sharedMaterial;
    Material& material() { return ownMaterial_.Of(sharedMaterial); }

    // The scale of the start lifetime: for a constant lifetime, the lifetime itself.
    float startLifetimeMultiplier() const { return startLifetime.max; }
    void SetStartLifetimeMultiplier(float m);

    void Play();
    // Stops emitting; the particles alive finish their lives (isPlaying reads false at once).
    void Stop();
    // Stops and removes every particle at once.
    void StopAndClear();
    // Room for count particles alive at once, for a system whose settings are changed in play
    // (waking, it reserves only for the ones it has then).
    void Reserve(size_t count) { particles_.reserve(count); }
    // Room for what the settings keep alive at once, as waking takes it: for a system that first
    // wakes in play (under a part shown later), taken when it is built.
    void ReserveForSettings();
    // Removes every particle at once (a pooled effect handed out again).
    void Clear() { particles_.clear(); }
    void Emit(int count);
    // Between Play and Stop; a system that does not loop stays playing after its cycle until its
    // last particle dies.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return int(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // A particle's position in the world.
    glm::vec3 WorldPosition(const Particle& p) const;

    // Called once a frame by the render scene.
    void Simulate(float dt);

    void Awake() override;

private:
    float Draw(const MinMax& range);
    void Spawn();
    void EmitBursts(float from, float to);

    std::vector<Particle> particles_;
    std::minstd_rand random_;
    bool playing_ = false;
    bool emitting_ = false;
    float cycleTime_ = 0;
    float emitDebt_ = 0;
    OwnMaterial ownMaterial_;
};

}  // namespace qv
