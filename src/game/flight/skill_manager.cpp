#include "game/flight/skill_manager.hpp"

namespace qv {

bool SkillManager::UserSkill(int skillId, glm::vec2 dir) {
    auto it = hasSkill.find(skillId);
    return it != hasSkill.end() && it->second && it->second->Use(dir);
}

}  // namespace qv
