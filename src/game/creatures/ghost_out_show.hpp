#pragma once
#include <array>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/component.hpp"

namespace qv {

class TrailRenderer;
class ParticleSystem;

// Marks the trail particles of a wisp's look.
class GhostTrailStub : public Component {};

// A wisp's look by strength: one core object per strength, the size and the tint of its trail
// and trail particles.
class GhostOutShow : public Component {
public:
    static constexpr float baseSize = 1.5f;
    static constexpr std::array<float, 3> sizeFactor{1.2f, 1.4f, 1.8f};
    // Strength 2 glows over-bright orange on purpose.
    static constexpr std::array<glm::vec4, 3> tint{glm::vec4(1, 0, 0, 1), glm::vec4(100, 0.2f, 0, 1),
                                                   glm::vec4(1, 0, 1, 1)};

    int type = 1;
    std::vector<GameObject*> coreArr;  // one per strength, index type - 1; parts of this look

    void Awake() override;
    void SetType(int t);
    void Init() { SetType(type); }

private:
    TrailRenderer* trail_ = nullptr;
    ParticleSystem* trailParticles_ = nullptr;
};

}  // namespace qv
