/*
 * Compares a freshly built string with the widget on chosen frames and writes it only when it
 * differs, so ProUpdate() runs on real changes alone. The frame counter is shared by all displays
 * and is not advanced here.
 */
#include "game/ui/base_txt_update_show.hpp"

#include "engine/core/game_object.hpp"
#include "game/frame/game_util.hpp"
#include "game/ui/lang_manager.hpp"

namespace qv {

bool BaseTxtUpdateShow::IsRefreshFrame(int interval, int f) {
    // Zero is handled first because the modulo below would divide by it; negative intervals other
    // than -1 never refresh.
    if (interval == 0) return f == 0;
    if (interval == -1) return true;
    return interval > 0 && f % interval == 0;
}

void BaseTxtUpdateShow::OnEnable() {
    GameUtil::frameCnt = 0;
    Refresh();
}

void BaseTxtUpdateShow::Update() {
    if (IsRefreshFrame(interval, GameUtil::frameCnt)) Refresh();
}

bool BaseTxtUpdateShow::Refresh() {
    if (!text) text = GetComponent<Text>();
    Text* widget = text.Get();
    if (!widget) return false;
    std::string shown;
    try {
        shown = GetStr();
    } catch (const LangKeyMissing&) {
        return false;  // already logged; the next refresh tries again
    }
    if (LangManager::HasTables()) lastLang = LangManager::GetSelect();
    if (widget->text == shown) return false;
    widget->text = std::move(shown);
    ProUpdate();
    return true;
}

}  // namespace qv
