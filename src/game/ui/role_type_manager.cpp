/*
 * Answers which bird role is chosen and what belongs to each role number. The choice lives in
 * UserSettingManager and the unlocks follow from RecordManager's total distance, so neither is
 * stored here; only the card textures are held by the instance. Texts come from LangManager
 * through the keys of BirdRoleTxtShow.
 */
#include "game/ui/role_type_manager.hpp"

#include <limits>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/color_space.hpp>

#include "game/flight/skill_manager.hpp"
#include "game/profile/user_setting_manager.hpp"
#include "game/progress/record_manager.hpp"
#include "game/ui/bird_txt_shows.hpp"
#include "game/ui/lang_manager.hpp"

namespace qv {

namespace {
// Guards the index into the texture array: 0 to 7 pass.
bool Known(int type) { return type >= 0 && type < RoleTypeManager::kRoleCount; }
}  // namespace

int RoleTypeManager::GetType() {
    // A scene started on its own, without the stored settings, flies the first role. Read by every
    // card each frame, so the owner is looked up once and kept.
    static Ref<UserSettingManager> cached;
    // Looked up again whenever the kept reference is empty.
    if (!cached) cached = Engine::Current().FindObjectOfType<UserSettingManager>(true);
    const UserSettingManager* settings = cached.Get();
    return settings ? settings->role_type : 0;
}

void RoleTypeManager::SetType(int i) {
    // The role is stored before the skills refresh, so that the refresh can see the new one.
    UserSettingManager::Instance().SetRoleType(i);
    if (SkillManager* skills = SkillManager::Instance()) skills->Refresh();
}

bool RoleTypeManager::UnLockCheck(int thisTypeNum) {
    // The limit itself counts: role 1 opens at exactly 20000, not at 19999.
    return RecordManager::Instance().total_distance >= GetUnLockDis(thisTypeNum);
}

int RoleTypeManager::GetUnLockDis(int type) {
    // The lowest int for role 0 lets every total pass, so the first role is always unlocked.
    static constexpr std::array<int, 11> kDistances = {std::numeric_limits<int>::min(),
                                                       20000, 50000, 100000, 200000, 300000, 400000, 500000,
                                                       600000, 700000, 800000};
    return type >= 0 && type < int(kDistances.size()) ? kDistances[std::size_t(type)] : 900000;
}

std::string RoleTypeManager::GetNameByType(int type) { return LangManager::GetDesc(BirdRoleTxtShow::TitleKey(type)); }
std::string RoleTypeManager::GetBirdDescByType(int type) {
    return LangManager::GetDesc(BirdRoleTxtShow::DescKey(type));
}
std::string RoleTypeManager::GetUnlockDescByType(int type) {
    return LangManager::GetDesc(BirdRoleTxtShow::CondKey(type));
}

glm::vec4 RoleTypeManager::GetColorByType(int type) {
    if (type < 1) return glm::vec4(1);
    // glm's hue is in degrees.
    return {glm::rgbColor(glm::vec3(float(type - 1) * 0.1f * 360.0f, 1, 1)), 1};
}

// The array keeps ownership; callers get a plain pointer, null for a role out of range.
const Texture* RoleTypeManager::GetCardImageByType(int type) const {
    return Known(type) ? texture[std::size_t(type)].get() : nullptr;
}

}  // namespace qv
