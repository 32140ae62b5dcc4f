/*
 * Ties a toggle to one language: enabling copies the current choice into the toggle, and switching
 * the toggle on passes its language to LangManager.
 */
#include "game/ui/lang_checker.hpp"

#include "game/ui/lang_manager.hpp"

namespace qv {

void LangChecker::Awake() {
    toggle_ = GetComponent<Toggle>();
    if (Toggle* toggle = toggle_.Get()) {
        listener_ = toggle->onValueChanged.AddListener([this](bool isOn) { OnValueChanged(isOn); });
    }
}

void LangChecker::OnEnable() {
    Toggle* toggle = toggle_.Get();
    if (!toggle) return;
    const bool current = LangManager::GetSelect() == ThisLangNum;
    // Set without notification, so merely opening the panel does not run OnValueChanged; the
    // colours therefore need their own Paint call.
    toggle->SetIsOnWithoutNotify(current);
    Paint(current);
}

void LangChecker::OnDestroy() {
    // listener_ stays -1 if Awake found no toggle. The callback holds this, so it must not outlive
    // the component.
    if (Toggle* toggle = toggle_.Get(); toggle && listener_ >= 0) toggle->onValueChanged.RemoveListener(listener_);
}

void LangChecker::OnValueChanged(bool isOn) {
    if (isOn) LangManager::Instance().SelectLang(ThisLangNum);
    Paint(isOn);
}

void LangChecker::Paint(bool isOn) {
    if (Image* background = select_go.Get()) background->color = isOn ? onColor : offColor;
    if (Text* label = word.Get()) label->color = isOn ? glm::vec4(0, 0, 0, 1) : glm::vec4(1, 1, 1, 1);
}

}  // namespace qv
