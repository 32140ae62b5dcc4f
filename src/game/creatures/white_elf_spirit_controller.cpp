/*
 * Runs a white spirit's life from creation to recycling: it follows the bird, may chase slower
 * wisps, and flies off when its time is up. GenWhiteElf sets the owner and the speeds, then starts
 * the timers through Init. The away flag is shared with the sensors, which read it to tell a
 * leaving spirit from a following one. Spirits are reused, so Init must reset what the last use
 * left and Clean must stop both jobs.
 */
#include "game/creatures/white_elf_spirit_controller.hpp"

#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/trail_renderer.hpp"
#include "game/creatures/attract_move.hpp"
#include "game/creatures/ghost_pulse_show.hpp"
#include "game/frame/gen_util.hpp"
#include "game/frame/async_util.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/recycling_helpers.hpp"
#include "game/frame/rnd_util.hpp"
#include "game/frame/tag_constant.hpp"

namespace qv {

GameObject* WhiteElfSpiritController::GenWhiteElf(float awayTime, const glm::vec3& pos, GameObject* owner) {
    GameObject* obj = GenUtil::UnderHolder(PrefabPath::whiteElf, pos);
    OwnerHolder::SetOwnerOf(*obj, owner);
    auto* spirit = obj->GetComponent<WhiteElfSpiritController>();
    if (AttractMove* move = spirit ? spirit->mover() : nullptr) {
        // One draw, 42 to 64, serves both fields; speedLimit is what the wisp sensor compares when
        // it looks for prey.
        move->MaxSpeed = move->speedLimit = float(RndUtil::Range(42, 65));
        move->MaxRotateSpeed = RndUtil::RangeF(0.8f, 1.4f);
    }
    if (spirit) {
        // Init comes first because it sets a leave time of its own, 20 to 39 s, which the caller's
        // then replaces. In the other order awayTime would be lost. Fractions are cut off: 30.9
        // becomes 30.
        spirit->Init();
        spirit->SetAwayTime(int(awayTime));
    }
    return obj;
}

void WhiteElfSpiritController::Awake() {
    mover_ = gameObject().GetComponentInChildren<AttractMove>(true);
    pulse_ = gameObject().GetComponentInChildren<GhostPulseShow>(true);
}

GameObject* WhiteElfSpiritController::Owner() const {
    const auto* record = GetComponent<OwnerHolder>();
    return record ? record->GetOwner() : nullptr;
}

void WhiteElfSpiritController::Init() {
    away = false;
    if (mover_) mover_->SetTarget(GameUtil::GetPlayer());
    SetAwayTime(RndUtil::Range(20, 40));
    Ref<WhiteElfSpiritController> self(this);
    // A second Init on the same spirit would otherwise leave two checks running.
    checkJob_.Stop();
    checkJob_ = AsyncUtil::ScheduleDo(RndUtil::Raw(1), 1, [self] {
        if (auto* s = self.Get()) s->CheckTarget();
    });
}

void WhiteElfSpiritController::SetAwayTime(int seconds) {
    // At most one departure is pending, so the latest call decides the time.
    leaveJob_.Stop();
    Ref<WhiteElfSpiritController> self(this);
    leaveJob_ = AsyncUtil::Delay(seconds, [self] {
        if (auto* s = self.Get()) s->SetTargetRemote();
    });
}

void WhiteElfSpiritController::CheckTarget() {
    if (!mover_) return;
    GameObject* t = mover_->GetTarget();
    // A recycled target still resolves but is switched off, so it is dropped by hand. Having no
    // target at all also leads back to the bird.
    if (t && !t->activeInHierarchy()) {
        mover_->target.Reset();
        t = nullptr;
    }
    if (!t) mover_->ChangeTarget(GameUtil::GetPlayer());
}

void WhiteElfSpiritController::SetTargetRemote() {
    // Set even without a mover, since the sensors and a pending pylon visit go by this flag.
    away = true;
    if (mover_) mover_->ChangeTarget(GameUtil::GetFarAway());
    if (pulse_) pulse_->AwayState();
}

// Both jobs end with the spirit's use: a job left running would act on the next use.
void WhiteElfSpiritController::Clean() {
    // Old trail points would otherwise draw a streak from here to the place of the next use.
    gameObject().ForEachComponentInChildren<TrailRenderer>([](TrailRenderer* trail) { trail->Clear(); }, true);
    leaveJob_.Stop();
    checkJob_.Stop();
}

// Null when no spirit is above the sensor, which is why each handler tests it first.
void WhiteElfSensor::Awake() { spirit_ = gameObject().GetComponentInParent<WhiteElfSpiritController>(); }

void TargetDetect4WhiteElf::OnTriggerEnter(Collider& other) {
    AttractMove* own = spirit_ ? spirit_->mover() : nullptr;
    GameObject& o = other.gameObject();
    if (!own || spirit_->away || !o.CompareTag(TagConstant::Ghost)) return;
    const GameObject* current = own->GetTarget();
    if (current && current->CompareTag(TagConstant::Ghost)) return;
    const auto* prey = o.GetComponentInChildren<AttractMove>(true);
    // Strictly slower prey only: a spirit with a limit of 50 goes after a wisp of 49 but not one
    // of 50, which it could not gain on.
    if (prey && prey->speedLimit < own->speedLimit) own->ChangeTarget(&o);
}

}  // namespace qv
