#pragma once
#include <glm/vec2.hpp>

namespace qv {

struct SkillConstant {
    static constexpr int SkillSwipe = 1;  // the slot a flick triggers
    static constexpr int SkillClick = 2;  // the slot a tap triggers
    static constexpr float Dash_CoolDown = 0;
    static constexpr float Pop_CoolDown = 0;
};

// One skill of a slot.
class ISkill {
public:
    virtual ~ISkill() = default;
    virtual float GetSkillCoolDownTime() const = 0;
    // Whether the skill could be used (it may lack energy or be empty).
    virtual bool Use(glm::vec2 dir) = 0;
};

// A skill that is paid for and then takes effect; none has a cool-down.
class BaseSkill : public ISkill {
public:
    float lastUseTime = 0;  // game time of the last use

    float GetSkillCoolDownTime() const override { return 0; }
    // Only once the cool-down has passed since the last use, and only when paid.
    bool Use(glm::vec2 dir) override;

protected:
    virtual void UseEffect(glm::vec2 dir) = 0;
    // One energy point unless a skill says otherwise.
    virtual bool Use_Consume();
};

}  // namespace qv
