/*
 * Keeps an on/off flag, the checkmark's alpha and the listeners in step, and lets a group hold its
 * toggles to a single choice. Clicks and submits go through Set, which asks the group's rule
 * before turning off and informs the group after turning on. The group then switches the others
 * off directly, without passing through Set. Toggles are listed in their group only while enabled.
 */
#include "engine/ui/toggle.hpp"

#include <algorithm>

namespace qv {

ToggleGroup* Toggle::group() const { return group_.Get(); }

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->Unregister(*this);
    group_ = group;
    // A disabled toggle only remembers its group; OnEnable registers it later.
    if (group && isActiveAndEnabled()) {
        group->Register(*this);
        if (isOn_) group->NotifyToggleOn(*this);
    }
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    ToggleGroup* g = group_.Get();
    const bool grouped = g && g->isActiveAndEnabled() && isActiveAndEnabled();
    // The last toggle on in a group that may not be all off stays on.
    if (!on && grouped && !g->allowSwitchOff) {
        bool otherOn = false;
        for (Toggle* t : g->Live()) otherOn = otherOn || (t != this && t->isOn_);
        if (!otherOn) return;
    }
    isOn_ = on;
    ShowGraphic();
    // The others go off first: with A on, a click on B calls A's listeners with false, then B's
    // with true.
    if (on && grouped) g->NotifyToggleOn(*this, notify);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) g->tint.a = isOn_ ? 1.0f : 0.0f;
}

void Toggle::OnPointerClick(PointerEventData& /*data*/) { OnSubmit(); }

void Toggle::OnSubmit() {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    ShowGraphic();
    if (ToggleGroup* g = group_.Get()) {
        g->Register(*this);
        // The flag survives being disabled, so a toggle that comes back on switches off whichever
        // one was chosen meanwhile.
        if (isOn_) g->NotifyToggleOn(*this);
    }
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group_.Get()) g->Unregister(*this);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.Get()) g->Unregister(*this);
}

// Returns a copy, so listeners may register or unregister toggles while a caller loops over it.
std::vector<Toggle*> ToggleGroup::Live() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& r : toggles_) {
        if (Toggle* t = r.Get()) out.push_back(t);
    }
    return out;
}

void ToggleGroup::Register(Toggle& t) {
    if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(&t)) == toggles_.end()) toggles_.push_back(&t);
}

void ToggleGroup::Unregister(Toggle& t) { std::erase(toggles_, Ref<Toggle>(&t)); }

bool ToggleGroup::AnyTogglesOn() const {
    const auto live = Live();
    return std::any_of(live.begin(), live.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Live()) {
        if (t->isOn()) out.push_back(t);
    }
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool keep = allowSwitchOff;
    // Without lifting the rule, Set would refuse to turn off the last toggle that is on.
    allowSwitchOff = true;
    for (Toggle* t : Live()) t->Set(false, notify);
    allowSwitchOff = keep;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    for (Toggle* t : Live()) {
        if (t == &toggle || !t->isOn_) continue;
        t->isOn_ = false;
        t->ShowGraphic();
        if (notify) t->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::EnsureValidState() {
    const auto live = Live();
    if (live.empty()) return;
    // "First" means earliest registered, and a toggle that is disabled and enabled again moves to
    // the end.
    if (!allowSwitchOff && !AnyTogglesOn()) {
        live.front()->SetIsOn(true);
        return;
    }
    const auto on = ActiveToggles();
    if (on.size() > 1) NotifyToggleOn(*on.front());
}

}  // namespace qv
