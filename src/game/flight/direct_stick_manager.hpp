#pragma once
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace qv {

// A scheme button of the settings panel.
class JoystickDirectBtn : public Component {
public:
    // Its image becomes white with this alpha.
    void SetAlpha(float a);
};

// The control scheme choice in the settings panel: the chosen scheme's button is lit, the others
// dimmed.
class DirectStickManager : public Component {
public:
    static constexpr float _btn_hide = 0.2f;

    Ref<JoystickDirectBtn> leftBtn;    // scheme -1
    Ref<JoystickDirectBtn> rightBtn;   // scheme 0
    Ref<JoystickDirectBtn> middleBtn;  // scheme 1

    void OnEnable() override;
    void Start() override;

    void Refresh(int idx);
    void SelectOne(int idx);
    // The scheme in use: the stored one, or the floating stick in Galaxy mode.
    static int GetDirectType();

private:
    void Store(int idx);
};

}  // namespace qv
