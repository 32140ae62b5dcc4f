/*
 * Builds the state dump's sections on the player's purchases, missions and role. Each builder
 * looks up its managers at the moment it is called and returns null for the whole section when one
 * it requires is absent, so a reader can tell that from an empty list. AddGoalsDumpSections only
 * hands the builders over under their section names.
 */
#include "app/goals_dump.hpp"

#include <nlohmann/json.hpp>

#include "app/state_dump.hpp"
#include "engine/core/engine.hpp"
#include "game/flight/skill_manager.hpp"
#include "game/flight/skills/i_skill.hpp"
#include "game/profile/upgradable_data_provider.hpp"
#include "game/profile/user_setting_manager.hpp"
#include "game/progress/coin_manager.hpp"
#include "game/progress/mode_unlocks.hpp"
#include "game/progress/record_manager.hpp"
#include "game/progress/task_manager.hpp"
#include "game/ui/consume_coin_controller.hpp"
#include "game/ui/role_type_manager.hpp"

namespace qv {

namespace {


nlohmann::json Shop() {
    const auto* upgrades = StateDump::Find<UpgradableDataProvider>();
    const auto* settings = StateDump::Find<UserSettingManager>();
    // All four managers must be there before any price is worked out, though only two are kept in
    // variables; RecordManager is read further down through Instance().
    if (!upgrades || !settings || !StateDump::Find<CoinManager>() || !StateDump::Find<RecordManager>()) return nullptr;
    using C = ConsumeCoinController;
    // A price is offered while its purchase is still open.
    auto offer = [](bool open, int price) { return open ? nlohmann::json(price) : nlohmann::json(nullptr); };
    // A null price means the item is bought or the upgrade is at its maximum: once dash is owned,
    // "dash" is null here and true under "bought". "bless" has no such end, so its price is listed
    // every time. For zen and galaxy the price side asks GetZenEnable and GetGalaxyEnable, while
    // "bought" shows the settings' own fields.
    return {{"prices",
             {{"health", offer(!upgrades->IsMaxHealth(), C::GetThisLevelHealthCost())},
              {"enegy", offer(!upgrades->IsMaxEnegy(), C::GetThisLevelEnegyCost())},
              {"dice", offer(!settings->diceEnable, C::diceNeed)},
              {"zen", offer(!GetZenEnable(), C::zenNeed)},
              {"galaxy", offer(!GetGalaxyEnable(), C::galaxyNeed)},
              {"dash", offer(!upgrades->dash, C::dash_enable_need)},
              {"shield", offer(!upgrades->shield, C::shield_enable_need)},
              {"bless", C::bless}}},
            {"bought",
             {{"maxHealth", upgrades->MaxHealth},
              {"maxEnegy", upgrades->MaxEnegy},
              {"dice", settings->diceEnable},
              {"zen", settings->zenEnable},
              {"galaxy", settings->galaxyModeEnable},
              {"dash", upgrades->dash},
              {"shield", upgrades->shield},
              {"blessings", RecordManager::Instance().bless_cnt}}}};
}

nlohmann::json Missions() {
    const auto* tasks = StateDump::Find<TaskManager>();
    if (!tasks) return nullptr;
    nlohmann::json lines = nlohmann::json::array();
    // With no missions set, "lines" stays an empty array, and the level and the overall flag are
    // still reported.
    if (tasks->cur_missions) {
        for (const Mission& m : *tasks->cur_missions) {
            lines.push_back({{"text", m.GetDesc()},
                             {"count", m.currentCount},
                             {"target", m.targetCount},
                             {"complete", m.complete()}});
        }
    }
    return {{"level", tasks->currentLevelNum}, {"lines", lines}, {"complete", tasks->completeCurrentMissions()}};
}

// Gives null in three cases alike: no skill manager, no entry for the slot, or an entry that holds
// no skill.
nlohmann::json SkillName(const SkillManager* skills, int slot) {
    if (!skills) return nullptr;
    auto it = skills->hasSkill.find(slot);
    if (it == skills->hasSkill.end() || !it->second) return nullptr;
    // typeid on a reference to a polymorphic object gives its actual class, so the name is that of
    // the concrete skill and not ISkill.
    const ISkill& skill = *it->second;
    return detail::ReadableTypeName(typeid(skill));
}

nlohmann::json Role() {
    if (!StateDump::Find<UserSettingManager>() || !StateDump::Find<RecordManager>()) return nullptr;
    nlohmann::json unlocked = nlohmann::json::array();
    for (int role = 0; role < RoleTypeManager::kRoleCount; ++role) {
        if (RoleTypeManager::UnLockCheck(role)) unlocked.push_back(role);
    }
    // The skill manager is optional here: without it only the two skill names turn null, and the
    // rest of the role is still shown.
    const auto* skills = StateDump::Find<SkillManager>();
    return {{"selected", RoleTypeManager::GetType()},
            {"unlocked", unlocked},
            {"skills",
             {{"swipe", SkillName(skills, SkillConstant::SkillSwipe)},
              {"tap", SkillName(skills, SkillConstant::SkillClick)}}}};
}

}  // namespace

void AddGoalsDumpSections() {
    StateDump::AddSection("shop", Shop);
    StateDump::AddSection("missions", Missions);
    StateDump::AddSection("role", Role);
}

}  // namespace qv
