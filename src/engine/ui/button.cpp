/*
 * Sends pointer clicks and submits through Press, so one check guards both.
 */
#include "engine/ui/button.hpp"

namespace qv {

void Button::Press() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& /*data*/) { Press(); }

void Button::OnSubmit() { Press(); }

}  // namespace qv
