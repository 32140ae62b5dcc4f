#pragma once
#include <map>
#include <memory>

#include <glm/glm.hpp>

#include "game/flight/skills/i_skill.hpp"
#include "game/frame/singletons.hpp"

namespace qv {

// The bird's two skill slots, filled by the selected role.
class SkillManager : public SceneSingleton<SkillManager> {
public:
    std::map<int, std::unique_ptr<ISkill>> hasSkill;

    // The slots are filled as the manager wakes, so a scene may replace a skill before play.
    void Awake() override { Refresh(); }
    // Fills the slots again from the role table (the role has changed).
    void Refresh();
    // The slots of a role; none for a role the table does not know.
    static std::map<int, std::unique_ptr<ISkill>> SkillsOfRole(int role);

    // Uses the skill of the slot; false when the slot is empty or the skill refused. A refused tap
    // still sends out a small wave.
    bool UserSkill(int skillId, glm::vec2 dir);
};

}  // namespace qv
