#pragma once
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/render/instance_values.hpp"

namespace qv {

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
    // flaring or away pulse draws with values of its own until it settles, in the same draw.
    void SetOwn(InstanceFloat which, float value);
    void Share();
    void SetShared(std::string_view name, float value);

    MeshRenderer* renderer_ = nullptr;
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
