/*
 * Matches a glow object to its control's selected state every frame.
 */
#include "game/ui/selected_glow.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/selectable.hpp"

namespace qv {

void SelectedGlow::Update() {
    if (!target) target = GetComponent<Selectable>();
    const Selectable* s = target.Get();
    GameObject* g = glow.Get();
    if (!g) return;
    const bool on = s && s->isSelected();
    if (g->activeSelf() != on) g->SetActive(on);
}

// Update no longer runs once disabled, so a lit glow would stay on.
void SelectedGlow::OnDisable() {
    if (GameObject* g = glow.Get()) g->SetActive(false);
}

}  // namespace qv
