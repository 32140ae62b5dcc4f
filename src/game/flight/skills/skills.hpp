#pragma once
#include <memory>
#include <vector>

#include "engine/core/handle.hpp"
#include "game/flight/skills/i_skill.hpp"

namespace qv {

// The skills the roles put in their slots. Each costs one energy point.

// An empty slot: never usable.
class SkillEmpty : public BaseSkill {
protected:
    bool Use_Consume() override { return false; }
    void UseEffect(glm::vec2 /*dir*/) override {}
};

class SkillDash : public BaseSkill {
protected:
    void UseEffect(glm::vec2 dir) override;
};

// Two seconds untouchable, then a plain wave.
class SkillHide : public BaseSkill {
protected:
    void UseEffect(glm::vec2 dir) override;
};

// A pop on the bird, then a plain wave.
class SkillPop : public BaseSkill {
protected:
    void UseEffect(glm::vec2 dir) override;
};

class SkillNormalWave : public BaseSkill {
protected:
    void UseEffect(glm::vec2 dir) override;
};

// A stiffening wave owned by the bird, with the stiff look.
class SkillStiffWave : public BaseSkill {
protected:
    void UseEffect(glm::vec2 dir) override;
};

// A hurting wave owned by the bird, and a hurting cloud.
class SkillHurtCloud : public BaseSkill {
protected:
    void UseEffect(glm::vec2 dir) override;
};

// A white-spirit wave and one more white spirit near the bird, while fewer than six of its
// spirits are about.
class SkillLightGhost : public BaseSkill {
public:
    static constexpr int maxSpirits = 5;  // more than this many about: no new one
    static constexpr float spiritCircle = 5;

    // The spirits still present and active; the others are dropped from the list.
    int CountSpirits();

protected:
    void UseEffect(glm::vec2 dir) override;

private:
    static std::shared_ptr<std::vector<ObjectRef>> MakeSpiritList();

    std::shared_ptr<std::vector<ObjectRef>> spirits_ = MakeSpiritList();
};

// A white spirit thrown in the swipe direction.
class SkillWhiteBall : public BaseSkill {
protected:
    void UseEffect(glm::vec2 dir) override;
};

// Unused by the roles: a pop when the shield is bought, and a plain wave, one frame after it is
// paid for.
class SkillHurtWave : public BaseSkill {
protected:
    bool Use_Consume() override;
    void UseEffect(glm::vec2 dir) override;
};

}  // namespace qv
