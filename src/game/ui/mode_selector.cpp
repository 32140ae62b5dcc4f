#include "game/ui/mode_selector.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/desc_content.hpp"
#include "game/ui/lang_manager.hpp"
#include "game/profile/user_setting_manager.hpp"
#include "game/progress/mode_unlocks.hpp"

namespace qv {

void ModeSelector::OnEnable() {
    RefreshList();
    cur_mode = UserSettingManager::Instance().mode_type;
    UpdateText();
}

void ModeSelector::RefreshList() {
    const UserSettingManager& settings = UserSettingManager::Instance();
    modeList = {kJourney};
    if (GetZenEnable()) modeList.push_back(kFlow);
    if (GetGalaxyEnable()) modeList.push_back(kGalaxy);
    if (settings.GetGuardEnable()) modeList.push_back(kGuard);
    std::sort(modeList.begin(), modeList.end());
}

void ModeSelector::ChangeMode() {
    auto it = std::find(modeList.begin(), modeList.end(), cur_mode);
    if (it == modeList.end() || ++it == modeList.end()) it = modeList.begin();
    Select(*it);
}

void ModeSelector::ChangeModeRev() {
    auto it = std::find(modeList.begin(), modeList.end(), cur_mode);
    if (it == modeList.end() || it == modeList.begin()) it = modeList.end();
    Select(*--it);
}

void ModeSelector::Select(int mode) {
    cur_mode = mode;
    UserSettingManager::Instance().SetModeType(mode);
    OnChangeShow();
}

void ModeSelector::UpdateText() {
    int key = 0;
    switch (cur_mode) {
        case kJourney: key = DescContent::modeJourney_10006; break;
        case kFlow: key = DescContent::modeFlow_10007; break;
        case kGalaxy: key = DescContent::modeGalaxy_10009; break;
        case kGuard: key = DescContent::modeGuard_10010; break;
        default: return;
    }
    Text* t = text.Get();
    if (!t) return;
    try {
        t->text = LangManager::GetDesc(key);
    } catch (const LangKeyMissing&) {
        // A name the language lacks (Guard outside English) keeps the one shown.
    }
}

void ModeSelector::OnChangeShow() {
    UpdateText();
    Text* t = text.Get();
    if (!t) return;
    t->gameObject().SetActive(false);
    reshow_.Stop();
    reshow_ = Engine::Current().scheduler().NextFrame(
        [ref = Ref<Text>(t)] {
            if (Text* shown = ref.Get()) shown->gameObject().SetActive(true);
        },
        ObjectRef(&gameObject()));
}

}  // namespace qv
