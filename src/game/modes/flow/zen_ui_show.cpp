/*
 * Polls the Flow unlock each frame and calls SetActive only when the button's state differs from
 * it.
 */
#include "game/modes/flow/zen_ui_show.hpp"

#include "engine/core/game_object.hpp"
#include "game/progress/mode_unlocks.hpp"

namespace qv {

void ZenUIShow::Update() {
    const bool available = GetZenEnable();
    if (GameObject* button = buttonGo.Get(); button && button->activeSelf() != available) button->SetActive(available);
}

}  // namespace qv
