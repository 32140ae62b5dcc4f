/*
 * Turns trigger contacts into changes of a pylon's light. Both pylon components ask
 * PylonLightChange for a signed amount by the other collider's tag and pass it to the
 * PylonHealthController found among their children in Awake. The ordinary pylon also reports
 * touches by the bird, while the big one splits its gate once its light is above 3.
 */
#include "game/creatures/pylon_controller.hpp"

#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "game/creatures/ghost_sprite_controller.hpp"
#include "game/creatures/pylon_gate_controller.hpp"
#include "game/creatures/pylon_health_controller.hpp"
#include "game/frame/event_manager.hpp"
#include "game/frame/recycling_helpers.hpp"
#include "game/frame/tag_constant.hpp"

namespace qv {

namespace {

using T = TagConstant;

bool OwnedByOther(const GameObject* holderObject, const GameObject& pylon) {
    const auto* owner = holderObject ? holderObject->GetComponent<OwnerHolder>() : nullptr;
    // Without an owner record the answer is false, so a pylon wave or white wisp lacking one gives
    // no light.
    return owner && owner->GetOwner() != &pylon;
}

}  // namespace

int PylonLightChange(GameObject& pylon, Collider& other, bool big) {
    GameObject& o = other.gameObject();
    if (o.CompareTag(T::PlayerGoodTouch)) return 1;
    if (o.CompareTag(T::CollectWave4BigBird)) return 1;
    if (o.CompareTag(T::PylonWave)) {
        // Two lit pylons would trade their widest waves every 3 s for as long as both stand: a
        // fully lit pylon takes no light from another's wave, and so sends none back.
        const auto* light = pylon.GetComponentInChildren<PylonHealthController>(true);
        return OwnedByOther(&o, pylon) && !(light && light->FullHealt()) ? 1 : 0;
    }
    if (o.CompareTag(T::RedElfWave)) {
        if (big) return -1;
        const auto* wisp = o.GetComponent<GhostSpriteController>();
        // A wisp of type 3 takes 3 light, and a ring with no wisp controller takes 1. The big
        // pylon has already returned -1 above, whatever the type.
        return -(wisp ? wisp->GetType() : 1);
    }
    // The order matters: tags tested above this line can affect a big pylon, those below cannot.
    if (big) return 0;
    if (o.CompareTag(T::CollectWave) || o.CompareTag(T::Shock) || o.CompareTag(T::SmallBird0) ||
        o.CompareTag(T::CollectWave4Bird5)) {
        return 1;
    }
    if (o.CompareTag(T::WhiteWisp)) {
        // A white wisp's owner record is read from its parent, unlike a pylon wave's, which is on
        // the colliding object itself.
        Transform* parent = o.transform().parent();
        return parent && OwnedByOther(&parent->gameObject(), pylon) ? 1 : 0;
    }
    return 0;
}

void PylonController::Awake() { health_ = gameObject().GetComponentInChildren<PylonHealthController>(true); }

int PylonController::Health() const { return health_ ? health_->health : 0; }

void PylonController::OnTriggerEnter(Collider& other) {
    if (!health_) return;
    const int delta = PylonLightChange(gameObject(), other, false);
    if (delta == 0) return;
    const bool byBird = other.gameObject().CompareTag(TagConstant::PlayerGoodTouch);
    health_->Change(delta);
    if (!byBird) return;
    EventManager::Instance().SendEvent(ScoreEvent(ScoreEventType::enlight_it, transform().position()));
    touchedByBird.Invoke();
}

void BigPylonController::Awake() { health_ = gameObject().GetComponentInChildren<PylonHealthController>(true); }

void BigPylonController::OnTriggerEnter(Collider& other) {
    // Splitting the gate disables this component on the gate's middle pylon, and the enabled check
    // then keeps later contacts from splitting it again.
    if (!health_ || !isActiveAndEnabled()) return;
    const int delta = PylonLightChange(gameObject(), other, true);
    if (delta != 0) health_->Change(delta);
    // Tested on the light after the change and even when delta is 0, so a pylon that starts at 4
    // opens its gate at the first contact.
    if (health_->health > 3) {
        if (GameObject* gate = pylonGate.Get()) {
            if (auto* split = gate->GetComponent<PylonGateController>()) split->Split();
        }
    }
}

}  // namespace qv
