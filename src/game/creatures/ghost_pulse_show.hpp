#pragma once
#include <memory>

#include "engine/core/component.hpp"

namespace qv {

class Material;
class MeshRenderer;

// The throbbing glow of a wisp or spirit: its strength beats with the clock; a passing wave, the
// bird or a companion makes it swell and flare for 1.5 s. A spirit gone away glows wide.
class GhostPulseShow : public Component {
public:
    static constexpr double informDuration = 1.5;

    float frequncy = 1;
    double informTime = -1e9;
    bool away = false;
    float glowMax = 1;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    void Inform();
    void AwayState();
    void GlowRange(float range);
    void UpdateSize(float size);

private:
    // The beat is the same for every pulse of a frequency and lives in the shared material; a
    // flaring or away pulse takes a copy of its own until it settles.
    Material* Own();
    void Share();

    MeshRenderer* renderer_ = nullptr;
    std::shared_ptr<Material> shared_;
};

// Marks the shell that a red wisp's flinch scales.
class GhostShell : public Component {};

// A red wisp's shell flinches, swelling and settling over 0.5 s, when a wave passes.
class RedGhostPulse : public Component {
public:
    static constexpr double informDuration = 0.5;

    double informTime = -1e9;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void Inform();

private:
    GameObject* shell_ = nullptr;
};

}  // namespace qv
