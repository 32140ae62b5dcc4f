/*
 * Lets the player step through the modes on offer and stores the choice. Enabling rebuilds the
 * list and reloads the stored mode before the name is shown; each step then goes through Select,
 * which saves the mode and replays the name. cur_mode is static, so all selectors share it.
 */
#include "game/ui/mode_selector.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/ui/text.hpp"
#include "game/frame/mode_table.hpp"
#include "game/ui/lang_manager.hpp"
#include "game/profile/user_setting_manager.hpp"

namespace qv {

void ModeSelector::OnEnable() {
    RefreshList();
    cur_mode = UserSettingManager::Instance().mode_type;
    UpdateText();
}

void ModeSelector::RefreshList() {
    modeList.clear();
    for (const ModeRow& row : ModeRows()) {
        if (row.modeType >= 0 && row.offered && row.offered()) modeList.push_back(row.modeType);
    }
    std::sort(modeList.begin(), modeList.end());
}

void ModeSelector::ChangeMode() {
    auto it = std::find(modeList.begin(), modeList.end(), cur_mode);
    // With modes 0, 2 and 3 listed, 2 leads to 3 and 3 back to 0; an unlisted 1 also gives 0. The
    // list must not be empty, as *it is read in either case.
    if (it == modeList.end() || ++it == modeList.end()) it = modeList.begin();
    Select(*it);
}

void ModeSelector::ChangeModeRev() {
    auto it = std::find(modeList.begin(), modeList.end(), cur_mode);
    // Moving to the end first lets the one decrement below serve both cases: from 0 it lands on 3
    // in a list of 0, 2 and 3.
    if (it == modeList.end() || it == modeList.begin()) it = modeList.end();
    Select(*--it);
}

void ModeSelector::Select(int mode) {
    cur_mode = mode;
    UserSettingManager::Instance().SetModeType(mode);
    OnChangeShow();
}

void ModeSelector::UpdateText() {
    const ModeRow* row = ModeByType(cur_mode);
    if (!row || !row->nameKey) return;
    const int key = row->nameKey;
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
    // Drops a pending reshow, so quick presses leave just one, for the latest name.
    reshow_.Stop();
    reshow_ = Engine::Current().scheduler().NextFrame(
        [ref = Ref<Text>(t)] {
            if (Text* shown = ref.Get()) shown->gameObject().SetActive(true);
        },
        ObjectRef(&gameObject()));
}

}  // namespace qv
