/*
 * Handles a white spirit's contacts with pylons and wisps. One sensor only redirects the mover for
 * a timed visit, while the other two end the spirit's use, either giving light to the pylon or
 * leaving a fog behind. All of them reach the spirit through spirit_, which may be null, and the
 * two that end it ask for an owner record before they react to a pylon.
 */
#include "game/creatures/white_elf_pylon_sensors.hpp"

#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "game/creatures/attract_move.hpp"
#include "game/creatures/ghost_explosion_controller.hpp"
#include "game/creatures/pylon_controller.hpp"
#include "game/creatures/pylon_health_controller.hpp"
#include "game/frame/gen_util.hpp"
#include "game/frame/async_util.hpp"
#include "game/frame/count_down_lift_cycle.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/recycling_helpers.hpp"
#include "game/frame/tag_constant.hpp"

namespace qv {

namespace {

// Pylons are touched on their root, or on a part below it.
PylonController* PylonOf(GameObject& o) { return o.GetComponentInParent<PylonController>(); }

// Tests that the record exists, not that an owner is set: a spirit made with a null owner can
// still pass.
bool HasOwnerRecord(const WhiteElfSpiritController& spirit) { return spirit.GetComponent<OwnerHolder>() != nullptr; }

bool TargetTagged(const WhiteElfSpiritController& spirit, std::string_view tag) {
    const GameObject* t = spirit.mover() ? spirit.mover()->GetTarget() : nullptr;
    return t && t->CompareTag(tag);
}

void Dissolve(WhiteElfSpiritController& spirit) {
    // The fog is placed before the recycling, while the spirit's position is still that of the
    // contact.
    GameObject* fog = GenUtil::UnderHolder(PrefabPath::damageFog, spirit.transform().position());
    if (auto* life = fog->GetComponent<CountDownLiftCycle>()) life->StartCountDown();
    spirit.RootRecycleSelf();
}

}  // namespace

void PylonDetector::OnTriggerEnter(Collider& other) {
    GameObject& o = other.gameObject();
    if (!spirit_ || !spirit_->mover() || !o.CompareTag(TagConstant::Pylon)) return;
    const PylonController* pylon = PylonOf(o);
    // Health of 3 or less counts as dim, 0 included.
    if (!pylon || pylon->Health() > 3) return;
    // A spirit already after a wisp or another pylon keeps its target.
    if (TargetTagged(*spirit_, TagConstant::Ghost) || TargetTagged(*spirit_, TagConstant::Pylon)) return;
    spirit_->mover()->ChangeTarget(&o);
    // An earlier visit's timer would otherwise cut this one short.
    job_.Stop();
    Ref<PylonDetector> self(this);
    job_ = AsyncUtil::Delay(visitTime, [self] {
        auto* detector = self.Get();
        WhiteElfSpiritController* spirit = detector ? detector->spirit_ : nullptr;
        if (!spirit || !spirit->gameObject().activeInHierarchy()) return;
        // The leave timer may have fired during the visit, and a spirit already leaving can be
        // drawn too. Sending either to the bird would undo the departure, so it is pointed away
        // again at 10 s after the contact.
        if (!spirit->away) {
            if (spirit->mover()) spirit->mover()->ChangeTarget(GameUtil::GetPlayer());
            return;
        }
        // Kept in the same handle, so a new visit or OnDestroy stops this second wait too.
        detector->job_ = AsyncUtil::Delay(visitTime, [self] {
            auto* later = self.Get();
            if (later && later->spirit_ && later->spirit_->gameObject().activeInHierarchy()) later->spirit_->SetTargetRemote();
        });
    });
}

void ColliDestory4WhiteElf2Pylon::OnTriggerEnter(Collider& other) {
    GameObject& o = other.gameObject();
    if (!spirit_ || !o.CompareTag(TagConstant::Pylon) || !HasOwnerRecord(*spirit_)) return;
    PylonController* pylon = PylonOf(o);
    // Compared by the controller's object, since the collider touched may be a part below it.
    if (!pylon || &pylon->gameObject() == spirit_->Owner()) return;
    spirit_->RootRecycleSelf();
    if (auto* light = pylon->GetPylonHealthController()) light->Change(1);
}

void ColliDestroy4White::OnTriggerEnter(Collider& other) {
    GameObject& o = other.gameObject();
    if (!spirit_) return;
    if (o.CompareTag(TagConstant::Ghost)) {
        // The wisp bursts as a spirit's touch makes it, even when this sensor reaches it first.
        if (auto* burst = o.GetComponentInChildren<GhostExplosionController>(true)) {
            Dissolve(*spirit_);
            burst->ExplosionDie();
            ++wispsBurst;
        }
        return;
    }
    if (!(o.CompareTag(TagConstant::Pylon) || o.CompareTag(TagConstant::PylonBadTouch)) || !HasOwnerRecord(*spirit_)) return;
    const PylonController* pylon = PylonOf(o);
    if (pylon && &pylon->gameObject() == spirit_->Owner()) return;
    const PylonHealthController* light = pylon ? pylon->GetPylonHealthController() : nullptr;
    // Only a pylon known to be full spares the spirit here; a tagged part with no controller or no
    // light dissolves it.
    if (light && light->FullHealt()) return;
    Dissolve(*spirit_);
}

}  // namespace qv
