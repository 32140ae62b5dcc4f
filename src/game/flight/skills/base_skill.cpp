/*
 * Gates a skill behind its cool-down and its price, then notes the time and applies the effect.
 */
#include "engine/core/time.hpp"
#include "game/flight/enegy_controller.hpp"
#include "game/flight/skills/i_skill.hpp"
#include "game/frame/game_util.hpp"
#include "engine/core/game_object.hpp"

namespace qv {

bool BaseSkill::Use(glm::vec2 dir) {
    const float now = float(Time::Get().time);
    // The test is strict: with a cool-down of 0, a second use at the same game time is refused.
    // Payment is tried last, so a use refused for time costs nothing.
    if (!(GetSkillCoolDownTime() < now - lastUseTime) || !Use_Consume()) return false;
    lastUseTime = now;
    UseEffect(dir);
    return true;
}

bool BaseSkill::Use_Consume() {
    GameObject* bird = GameUtil::GetPlayer();
    EnegyController* enegy = bird ? bird->GetComponentInChildren<EnegyController>(true) : nullptr;
    return enegy && enegy->Consume(1);
}

}  // namespace qv
