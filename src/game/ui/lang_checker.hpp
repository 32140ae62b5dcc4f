#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"

namespace qv {

// One language toggle of the settings panel: on while its language is the current one, and
// turning it on selects that language. On is painted light with a black label, off dark with a
// white label.
class LangChecker : public Component {
public:
    static constexpr glm::vec4 onColor{1, 1, 1, 0.8f};
    static constexpr glm::vec4 offColor{0, 0, 0, 0.5f};

    int ThisLangNum = 0;
    Ref<Image> select_go;
    Ref<Text> word;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnValueChanged(bool isOn);
    void Paint(bool isOn);

    Ref<Toggle> toggle_;
    int listener_ = -1;
};

}  // namespace qv
