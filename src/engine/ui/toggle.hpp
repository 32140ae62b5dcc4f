#pragma once
#include <vector>

#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace qv {

class ToggleGroup;

// An on/off switch; its `graphic` (the checkmark) shows only while it is on. In a group, turning
// one on turns the others off.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Ref<Graphic> graphic;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* group() const;
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // A checkmark set after the state still shows it.
    void LateUpdate() override { ShowGraphic(); }

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

// Keeps at most one of its toggles on, and (unless allowSwitchOff) exactly one.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    // Turns every other toggle off; the toggles call this as they turn on.
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    // With switching off not allowed and none on, turns the first one on; with several on, keeps
    // only the first.
    void EnsureValidState();

    void Start() override { EnsureValidState(); }

private:
    friend class Toggle;
    void Register(Toggle& t);
    void Unregister(Toggle& t);
    std::vector<Toggle*> Live() const;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace qv
