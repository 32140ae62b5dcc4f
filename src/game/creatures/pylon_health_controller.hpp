#pragma once
#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace qv {

class Material;
class MeshRenderer;

// The light of one pylon, 0 to 4. Hits raise it, each answered by a small wave and, at most every
// 3 s, a big one; at full light it releases the white spirits it holds, one a hit; a wisp's red
// ring darkens it and may shatter it. The glow, rim, turn and aura follow the light.
class PylonHealthController : public Component {
public:
    static constexpr int HealthLimit = 4;
    static constexpr float _genWaveInterval = 3.0f;
    static constexpr int max_rotate = 40;
    static constexpr glm::vec4 startColor{0.2f, 0.2f, 0, 1};  // the shards' colour at light 0

    int health = -1;
    bool config = false;
    int config_health = -1;
    int config_WhiteElfCnt = -1;
    int WhiteElfCnt = -1;
    bool big = false;

    // The template's parts.
    ObjectRef auroSize;
    ObjectRef aura;
    ObjectRef glow;
    ObjectRef body;
    ObjectRef spiritParticles;
    // The story's first stage, bound by a scene that holds one: StoryTrigger asks it for a step.
    std::function<void(int step)> _StoryStageZero;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void Change(int delta);
    bool FullHealt() const { return health > 3; }
    void OnHit();
    void TimedGenWave();
    void UpdateChangeState();
    void UpdateShow(bool init);
    void auroControl2(bool init);
    void AuroShock();
    // Plays the pylon's particle effects (its spirit motes) from their start.
    void PlayEffect();
    // Asks the story's first stage for step 1, the dawn; nothing where no story is bound.
    void StoryTrigger();

    bool active() const { return active_; }
    float lastWaveTime() const { return lastWaveTime_; }
    int waveRange() const { return waveRange_; }

    // The look by light level: what the table gives "_GlowRange", "_RimRange", the body's turn
    // speed and the aura size.
    static float GlowRangeFor(int h);
    static float RimRangeFor(int h);
    static int TurnSpeedFor(int h);
    static glm::vec3 AuraSizeFor(int h);
    // The statistics' name of a pylon: the bit patterns of its position's coordinates mixed.
    static int PositionHash(const glm::vec3& p);

private:
    bool active_ = true;
    float lastWaveTime_ = 0;  // counts up to just past the wave interval
    int waveRange_ = 1500;
    glm::vec3 auraScale_{1};
    double auraPulseStart_ = -1e9;
    std::shared_ptr<Material> glowBase_;
    std::shared_ptr<Material> bodyBase_;
};

}  // namespace qv
