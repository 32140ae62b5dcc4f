#include "game/ui/desc_control.hpp"

#include "engine/core/engine.hpp"
#include "game/ui/bird_txt_shows.hpp"
#include "game/ui/role_checker.hpp"

namespace qv {

void DescControl::Start() {
    if (!BottomDesc) BottomDesc = gameObject().engine().FindObjectOfType<BirdBottomDesc>(true);
    if (!roleChecker) roleChecker = gameObject().GetComponentInParent<RoleChecker>();
}

void DescControl::Show() {
    BirdBottomDesc* bottom = BottomDesc.Get();
    const RoleChecker* card = roleChecker.Get();
    if (bottom && card) {
        bottom->shownRole = card->ThisTypeNum;
        bottom->Refresh();
    }
    if (GameObject* mark = descArea.Get()) mark->SetActive(true);
}

void DescControl::Hide() {
    if (GameObject* mark = descArea.Get()) mark->SetActive(false);
}

void DescControl::HideOther() {
    const Transform* parent = transform().parent();
    const Transform* grandparent = parent ? parent->parent() : nullptr;
    if (!grandparent) return;
    for (DescControl* other : grandparent->gameObject().GetComponentsInChildren<DescControl>(true)) {
        if (other != this) other->Hide();
    }
}

}  // namespace qv
