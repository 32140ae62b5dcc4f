/*
 * Fills the bird's skill slots from the selected role and runs the skill of a slot on request.
 * Refresh rebuilds the whole map from the role table. UserSkill looks the slot up, lets its skill
 * decide whether it can be used, and reports a success as record and score events; a failed tap
 * releases a small wave instead.
 */
#include "game/flight/skill_manager.hpp"

#include "engine/core/engine.hpp"
#include "game/creatures/collect_wave_sounds.hpp"
#include "game/flight/skills/skills.hpp"
#include "game/frame/event_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/profile/user_setting_manager.hpp"

namespace qv {

namespace {

// The selected bird role; the first role before the settings are read.
int SelectedRole() {
    const auto* settings = Engine::Current().FindObjectOfType<UserSettingManager>(true);
    return settings ? settings->role_type : 0;
}

// Both skills are made anew, so no last use time carries over from the slots they replace.
template <class Swipe, class Tap>
std::map<int, std::unique_ptr<ISkill>> Slots() {
    std::map<int, std::unique_ptr<ISkill>> slots;
    slots[SkillConstant::SkillSwipe] = std::make_unique<Swipe>();
    slots[SkillConstant::SkillClick] = std::make_unique<Tap>();
    return slots;
}

}  // namespace

std::map<int, std::unique_ptr<ISkill>> SkillManager::SkillsOfRole(int role) {
    switch (role) {
        case 0: return Slots<SkillEmpty, SkillLightGhost>();
        case 1: return Slots<SkillEmpty, SkillHide>();
        case 2: return Slots<SkillEmpty, SkillPop>();
        case 3: return Slots<SkillDash, SkillNormalWave>();
        case 4: return Slots<SkillEmpty, SkillStiffWave>();
        case 5: return Slots<SkillDash, SkillPop>();
        case 6: return Slots<SkillWhiteBall, SkillStiffWave>();
        // There is no swipe entry here, so a flick already fails at the lookup, whereas a
        // SkillEmpty slot is found and its Use is called.
        case 7: {
            std::map<int, std::unique_ptr<ISkill>> slots;
            slots[SkillConstant::SkillClick] = std::make_unique<SkillHurtCloud>();
            return slots;
        }
        default: return {};
    }
}

// Assigning the new map destroys the old skills, so a pointer taken from hasSkill must not be kept
// across this call.
void SkillManager::Refresh() { hasSkill = SkillsOfRole(SelectedRole()); }

bool SkillManager::UserSkill(int skillId, glm::vec2 dir) {
    auto it = hasSkill.find(skillId);
    // Use comes last because it is the call that acts and, for a BaseSkill, pays; once it returns
    // true the skill has taken effect.
    if (it == hasSkill.end() || !it->second || !it->second->Use(dir)) {
        if (skillId == SkillConstant::SkillClick) {
            GameObject* holder = GameUtil::GetHolder();
            ObjectPool::Instance().GetObj(holder ? &holder->transform() : nullptr, GameUtil::GetPlayerPos(),
                                          PrefabPath::collectWave4SmallBird);
        }
        return false;
    }
    // Read after the skill has run, so the score events carry the bird's position at that point.
    const glm::vec3 at = GameUtil::GetPlayerPos();
    EventManager& events = EventManager::Instance();
    if (skillId == SkillConstant::SkillSwipe) {
        events.SendEvent(RecordEvent(RecordEventType::dash_used));
        events.SendEvent(ScoreEvent(ScoreEventType::skill_dash, at));
    } else if (skillId == SkillConstant::SkillClick) {
        // Sent for whichever skill the tap slot holds, not just for a pop.
        events.SendEvent(RecordEvent(RecordEventType::pop_used));
        events.SendEvent(ScoreEvent(ScoreEventType::skill_pop, at));
        // Looked up: a scene without the loading scene's holder plays silent.
        if (auto* sound = Engine::Current().FindObjectOfType<CollectWaveSoundController>(true)) sound->Play(1);
    }
    return true;
}

}  // namespace qv
