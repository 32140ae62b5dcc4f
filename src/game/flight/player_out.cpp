/*
 * Switches which of two bodies is active; each handle is resolved first, so a body that is gone is
 * skipped and the rest still runs.
 */
#include "game/flight/player_out.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "game/flight/out_force_receiver.hpp"

namespace qv {

void PlayerOut::ChangeToElf() {
    if (GameObject* e = elf.Get()) e->SetActive(true);
    if (GameObject* b = bird.Get()) b->SetActive(false);
}

void PlayerOut::ChangeToBird() {
    if (GameObject* b = bird.Get()) {
        b->SetActive(true);
        if (auto* animator = b->GetComponentInChildren<Animator>()) animator->SetEnabled(true);
    }
    if (GameObject* e = elf.Get()) e->SetActive(false);
    // Only the way back touches the receiver; ChangeToElf leaves its pause as it is.
    if (OutForceReceiver* receiver = _OutForceReceiver.Get()) receiver->Pause = false;
}

}  // namespace qv
