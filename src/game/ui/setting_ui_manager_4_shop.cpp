/*
 * Gathers the pages under its own object on first use and switches them all off.
 */
#include "game/ui/setting_ui_manager_4_shop.hpp"

#include "engine/core/game_object.hpp"
#include "game/ui/button_group.hpp"

namespace qv {

void SettingUIManager4Shop::Gather() {
    // An empty result is not remembered, so the search repeats until pages exist.
    if (!pannels.empty()) return;
    for (PannelIdx* page : gameObject().GetComponentsInChildren<PannelIdx>(true)) pannels.emplace_back(&page->gameObject());
}

void SettingUIManager4Shop::AllPannelOff() {
    Gather();
    for (const ObjectRef& p : pannels) {
        if (GameObject* o = p.Get()) o->SetActive(false);
    }
}

}  // namespace qv
