#pragma once
#include <map>
#include <memory>

#include <glm/glm.hpp>

#include "game/frame/singletons.hpp"

namespace qv {

struct SkillConstant {
    static constexpr int SkillSwipe = 1;  // the slot a flick triggers
    static constexpr int SkillClick = 2;  // the slot a tap triggers
};

// One skill of a slot.
class ISkill {
public:
    virtual ~ISkill() = default;
    virtual float GetSkillCoolDownTime() const = 0;
    // Whether the skill could be used (it may lack energy or be empty).
    virtual bool Use(glm::vec2 dir) = 0;
};

// The bird's two skill slots, filled by the selected role.
class SkillManager : public SceneSingleton<SkillManager> {
public:
    std::map<int, std::unique_ptr<ISkill>> hasSkill;

    // Uses the skill of the slot; false when the slot is empty or the skill refused.
    bool UserSkill(int skillId, glm::vec2 dir);
};

}  // namespace qv
