/*
 * Steers a guard spirit among the gems of its owner's ring, at random while it hovers and nearest
 * first once it gathers. Colli4GuardElf hands the bird's touch to StartCollect, which holds the
 * spirit for a moment and then turns on collectMode. From then on Update lifts it, watches for
 * stalls and replaces a target that has gone inactive. Delayed steps hold a Ref and do nothing if
 * the spirit is gone, and Clean stops the pending ones on enable, pool cleaning and destruction.
 * Init needs the owner to be recorded already.
 */
#include "game/creatures/guard_elf_controller.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/trail_renderer.hpp"
#include "game/creatures/attract_move.hpp"
#include "game/creatures/comp_coin_controller.hpp"
#include "game/creatures/ghost_pulse_show.hpp"
#include "game/frame/async_util.hpp"
#include "game/frame/background_init.hpp"
#include "game/frame/event_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/gen_util.hpp"
#include "game/frame/recycling_helpers.hpp"
#include "game/frame/rnd_util.hpp"
#include "game/frame/str_util.hpp"
#include "game/frame/tag_constant.hpp"

namespace qv {

namespace {

constexpr int kNameLength = 8;
constexpr std::string_view kGatherPart = "Gather";  // the child whose tag takes gems

// Leaves out height, so that reach means the same before, during and after the climb.
float PlanarDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a) - glm::vec2(b)); }

}  // namespace

void GuardElfController::Awake() {
    mover_ = gameObject().GetComponentInChildren<AttractMove>(true);
    pulse_ = gameObject().GetComponentInChildren<GhostPulseShow>(true);
}

void GuardElfController::OnEnable() {
    // Drawn anew at each enable, so a pooled spirit reports its gathering under a different name
    // in each use.
    uniqueName = StrUtil::RndStr(kNameLength);
    Clean();
}

GameObject* GuardElfController::target() const { return mover_ ? mover_->GetTarget() : nullptr; }

void GuardElfController::Init() {
    const auto* record = GetComponent<OwnerHolder>();
    GameObject* owner = record ? record->GetOwner() : nullptr;
    composition_ = owner ? owner->GetComponent<CompCoinController>() : nullptr;
    away_ = false;
    // The ring's own height stands for that of its gems. Without a ring the earlier value stays,
    // and HoverOne sends the spirit away.
    if (const CompCoinController* ring = composition_.Get()) gemHeight = ring->transform().position().z;
    HoverOne();
}

void GuardElfController::HoverOne() {
    const CompCoinController* ring = composition_.Get();
    const glm::vec3 here = transform().position();
    GameObject* chosen = nullptr;
    int candidates = 0;
    float nearest = 0;
    if (ring) {
        for (const ObjectRef& ref : ring->coins) {
            GameObject* gem = ref.Get();
            if (!gem || !gem->activeInHierarchy()) continue;
            const float d = PlanarDistance(gem->transform().position(), here);
            if (d > reach) continue;
            // Counted before the draw, so the k-th candidate replaces the choice with chance 1/k.
            // Of three, the first survives with 1/2 × 2/3 = 1/3, the same as the others.
            ++candidates;
            if (collectMode) {
                if (!chosen || d < nearest) {
                    chosen = gem;
                    nearest = d;
                }
            } else if (RndUtil::Rnd(candidates) == 0) {
                chosen = gem;  // each candidate kept with chance 1/k: a uniform draw in one pass
            }
        }
    }
    if (!chosen) {
        SetTargetRemote();
        return;
    }
    ChangeTarget(chosen);
    // HoverOne is also called from Update and from the sensor, so a timer may still be pending;
    // only one may remain.
    hoverJob_.Stop();
    Ref<GuardElfController> self(this);
    hoverJob_ = AsyncUtil::Delay(RndUtil::RangeF(2, 3) * RndUtil::Raw(1), [self] {
        if (auto* guard = self.Get()) guard->HoverOne();
    });
}

void GuardElfController::ChangeTarget(GameObject* t) {
    if (mover_) mover_->ChangeTarget(t);
}

void GuardElfController::SetTargetRemote() {
    if (heightReached) StopDelayMove();
    // With away_ set, Update no longer climbs, checks for stalls or picks gems, and so leaves the
    // far target alone.
    away_ = true;
    ChangeTarget(GameUtil::GetFarAway());
    if (pulse_) pulse_->AwayState();
}

void GuardElfController::StartCollect() {
    // Both tests are needed: during the start delay collectMode is still false and only the
    // running job tells that a touch was already taken.
    if (collectMode || collectJob_.running()) return;
    ++gatherings;
    EventManager::Instance().SendEvent(RecordEvent(RecordEventType::GemGuard, uniqueName));
    if (mover_) {
        mover_->_can_move = false;
        mover_->Stop();
        mover_->InitFirstAngle();
    }
    startHeight = transform().position().z;
    // Ends the random picks. The present target stays until it goes inactive or the sensor meets a
    // gem, and the next HoverOne then chooses the nearest.
    hoverJob_.Stop();
    Ref<GuardElfController> self(this);
    collectJob_ = AsyncUtil::Delay(startDelay, [self] {
        auto* guard = self.Get();
        if (!guard) return;
        // The climb is timed from the end of the delay, not from the touch.
        guard->gatherStart = Time::Get().time;
        guard->collectMode = true;
        guard->SetGatherTag(true);
        if (guard->mover_) guard->mover_->_can_move = true;
    });
}

void GuardElfController::StopDelayMove(int delay) {
    // Before the gem height is reached a pause request is ignored, so stalls and gem contacts do
    // not interrupt the climb.
    if (!heightReached || !mover_) return;
    mover_->Stop();
    mover_->InitFirstAngle();
    mover_->_can_move = false;
    // A newer pause replaces the one under way, which would otherwise release the mover too early.
    delayMoveJob_.Stop();
    Ref<GuardElfController> self(this);
    delayMoveJob_ = AsyncUtil::Delay(delay, [self] {
        if (auto* guard = self.Get(); guard && guard->mover_) guard->mover_->_can_move = true;
    });
}

void GuardElfController::Climb(double now) {
    // From height 20 to gems at 120, 2 s into the climb f is 0.4 and z is 60. The clamp holds z at
    // the gem height if a frame overshoots the 5 s.
    const float f = float(std::clamp((now - gatherStart) / climbTime, 0.0, 1.0));
    glm::vec3 at = transform().position();
    at.z = startHeight + (gemHeight - startHeight) * f;
    transform().SetPosition(at);
    if (std::fabs(at.z - gemHeight) < 0.001f) {
        // Must be set before the call below, which returns at once while it is false. If both
        // heights are equal from the start, this happens in the first frame.
        heightReached = true;
        StopDelayMove();
    }
}

void GuardElfController::CheckStuck(float dt) {
    GameObject* t = target();
    if (!t) return;
    const float d = glm::distance(t->transform().position(), transform().position());
    // A new target only sets the baseline; progress is judged from the next full period on.
    if (ObjectRef(t) != watched_) {
        watched_ = t;
        timeOnTarget_ = 0;
        lastCheckDistance_ = d;
        return;
    }
    timeOnTarget_ += dt;
    if (timeOnTarget_ < stuckPeriod) return;
    // Subtracting keeps the overrun: 5.02 s leaves 0.02 s for the next period.
    timeOnTarget_ -= float(stuckPeriod);
    // Going from 120 to 118 units is a gain of 2 and triggers a pause, as does drifting away;
    // going from 120 to 110 does not.
    if (lastCheckDistance_ - d <= stuckGain) StopDelayMove();
    lastCheckDistance_ = d;
}

void GuardElfController::Update() {
    if (!collectMode) return;
    const double now = Time::Get().time;
    if (!heightReached && !away_) Climb(now);
    if (!away_) CheckStuck(float(Time::Get().deltaTime));
    if (GameObject* t = target(); !away_ && t && !t->activeInHierarchy()) HoverOne();
}

void GuardElfController::SetGatherTag(bool on) {
    if (Transform* part = transform().Find(kGatherPart)) part->gameObject().SetTag(on ? std::string(TagConstant::GuardElf) : "Untagged");
}

void GuardElfController::Clean() {
    collectMode = false;
    heightReached = false;
    away_ = false;
    watched_.Reset();
    SetGatherTag(false);
    gameObject().ForEachComponentInChildren<TrailRenderer>([](TrailRenderer* trail) { trail->Clear(); }, true);
    hoverJob_.Stop();
    collectJob_.Stop();
    // Stopping this job or collectJob_ can leave the mover held, since their callbacks are what
    // release it. That is why _can_move is set back to true below.
    delayMoveJob_.Stop();
    // Found afresh: on destruction the parts below go first.
    if (auto* move = gameObject().GetComponentInChildren<AttractMove>(true)) move->_can_move = true;
}

void Colli4GuardElf::Awake() { guard_ = gameObject().GetComponentInParent<GuardElfController>(); }

void Colli4GuardElf::OnTriggerEnter(Collider& other) {
    if (!guard_) return;
    GameObject& o = other.gameObject();
    const glm::vec3 at = transform().position();
    const bool testWave = BackGroundInit::TestSwitchOn() && o.CompareTag(TagConstant::CollectWave);
    if (o.CompareTag(TagConstant::PlayerGoodTouch) || testWave) {
        // The wave is sent on each such touch, even when StartCollect finds a gathering already
        // under way. A test wave acts like the bird's touch but earns no score.
        GenUtil::CollectWave4Gem(at);
        guard_->StartCollect();
        if (!testWave) EventManager::Instance().SendEvent(ScoreEvent(ScoreEventType::catch_it, at));
    } else if (o.CompareTag(TagConstant::Crystal) && guard_->collectMode) {
        Ref<GuardElfController> guard(guard_);
        AsyncUtil::Asyn([guard] {
            if (auto* g = guard.Get()) {
                // The target is changed before the pause, so that the mover's InitFirstAngle runs
                // with the new one already set.
                g->HoverOne();
                g->StopDelayMove(1);
            }
        });
    }
}

}  // namespace qv
