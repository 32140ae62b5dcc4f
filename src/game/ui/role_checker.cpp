/*
 * Runs a role card: its toggle writes the chosen role through RoleTypeManager, and the glow, lock
 * and toggle are drawn back from that stored choice and the total distance. Awake joins the card
 * to its siblings' toggle group and starts listening. After that Update polls the two values and
 * redraws only when one differs from what was last shown. BirdShowCard takes its picture and tint
 * from the card above it.
 */
#include "game/ui/role_checker.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "game/frame/color_util.hpp"
#include "game/progress/record_manager.hpp"
#include "game/ui/role_type_manager.hpp"
#include "game/ui/ui_manager.hpp"

namespace qv {

namespace {

// Calls SetActive only on a real change, so repeated refreshes cost little; an empty reference is
// skipped.
void Show(const ObjectRef& ref, bool on) {
    if (GameObject* o = ref.Get(); o && o->activeSelf() != on) o->SetActive(on);
}

// Compares the squared distance, alpha included: 1e-10 means within 0.00001 of white, so a single
// channel at 0.999 (squared distance 1e-6) is not white.
bool IsWhite(const glm::vec4& c) {
    const glm::vec4 d = c - glm::vec4(1);
    return glm::dot(d, d) < 1e-10f;
}

}  // namespace

void RoleChecker::Awake() {
    if (!toggle) toggle = gameObject().GetComponentInChildren<Toggle>(true);
    Toggle* t = toggle.Get();
    if (!t) return;
    if (Transform* parent = transform().parent()) {
        // The first card to wake adds the group and its siblings then find it, so they all share
        // one.
        auto* group = parent->gameObject().GetComponent<ToggleGroup>();
        if (!group) group = parent->gameObject().AddComponent<ToggleGroup>();
        t->SetGroup(group);
    }
    listener_ = t->onValueChanged.AddListener([this](bool isOn) { SetType(isOn); });
}

// listener_ is still -1 when Awake found no toggle, and then there is nothing to remove.
void RoleChecker::OnDestroy() {
    if (Toggle* t = toggle.Get(); t && listener_ >= 0) t->onValueChanged.RemoveListener(listener_);
}

void RoleChecker::OnEnable() {
    if (Toggle* t = toggle.Get(); t && RoleTypeManager::GetType() == ThisTypeNum && !t->isOn()) t->SetIsOn(true);
    RefreshAll();
}

void RoleChecker::Update() {
    if (RoleTypeManager::GetType() != shownType_ || RecordManager::Instance().total_distance != shownDistance_) RefreshAll();
}

void RoleChecker::RefreshAll() {
    // Stored before drawing, so Update stays quiet until the role or the distance changes again.
    shownType_ = RoleTypeManager::GetType();
    shownDistance_ = RecordManager::Instance().total_distance;
    RefreshGlow();
    RefreshLockShow();
    RefreshToggle();
}

bool RoleChecker::GetUnLocked() const { return RoleTypeManager::UnLockCheck(ThisTypeNum); }

void RoleChecker::SetType(bool isOn) {
    // A toggle going off is ignored; otherwise the card losing the selection would write its own
    // number over the new choice.
    if (isOn) RoleTypeManager::SetType(ThisTypeNum);
}

void RoleChecker::RefreshGlow() { Show(glow, RoleTypeManager::GetType() == ThisTypeNum); }
void RoleChecker::RefreshLockShow() {
    const bool locked = !GetUnLocked();
    Show(lockIcon, locked);
    Show(descBtn, !locked);
}

void RoleChecker::RefreshToggle() {
    Toggle* t = toggle.Get();
    const bool unlocked = GetUnLocked();
    if (t && t->interactable != unlocked) t->interactable = unlocked;
}

void RoleChecker::ShowUnlockCondi() {
    if (UIManager* ui = UIManager::Current()) ui->ShowCancelUIWithTitle(GetBirdName(), RoleTypeManager::GetUnlockDescByType(ThisTypeNum));
}

std::string RoleChecker::GetBirdName() const { return RoleTypeManager::GetNameByType(ThisTypeNum); }
std::string RoleChecker::GetDesc() const { return RoleTypeManager::GetBirdDescByType(ThisTypeNum); }

const Texture* RoleChecker::GetCardTexture() const {
    return RoleTypeManager::Instance().GetCardImageByType(ThisTypeNum);
}

glm::vec4 RoleChecker::GetColor() const {
    const glm::vec4 c = RoleTypeManager::GetColorByType(ThisTypeNum);
    return IsWhite(c) ? glm::vec4(1) : ColorUtil::DimColor(c);
}

// A missing parent, card or image leaves the picture as it is.
void BirdShowCard::OnEnable() {
    Transform* parent = transform().parent();
    Transform* card = parent ? parent->parent() : nullptr;
    const RoleChecker* checker = card ? card->gameObject().GetComponent<RoleChecker>() : nullptr;
    auto* image = GetComponent<Image>();
    if (!checker || !image) return;
    image->sprite = Sprite{checker->GetCardTexture(), {0, 0}, {1, 1}};
    image->color = checker->GetColor();
}

}  // namespace qv
