/*
 * Changes how a wisp flies by writing to the settings of its AttractMove. The sine variants and
 * Ghost11Controller recompute one value each frame from the clock and the phase rnd. The other two
 * start an endless routine at each enable, which runs until its job is stopped.
 */
#include "game/creatures/ghost_variants.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/engine.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/creatures/attract_move.hpp"
#include "game/frame/rnd_util.hpp"

namespace qv {

void GhostVariant::Awake() { mover_ = gameObject().GetComponentInChildren<AttractMove>(true); }

void GhostVariant::OnEnable() { rnd = RndUtil::RangeF(0, 2 * std::numbers::pi_v<float>); }

double GhostVariant::Now() const { return gameObject().engine().time().time; }

void GhostSineSpeed::Update() {
    if (!mover_) return;
    const double phase = Now() * std::numbers::pi * frequncy + rnd;
    // With lift 0.4, amplitude 60 and floor 0 the lowest value is (-1 + 0.4) × 60 × 0.5 = -18.
    mover_->MaxSpeed = (float(std::sin(phase)) + lift) * amplitude * 0.5f + floor;
}

void Ghost5Controller::OnEnable() {
    GhostVariant::OnEnable();
    // Ends the loop of an earlier enable, so that two of them never drive the mover together.
    job.Stop();
    const int k = RndUtil::Range(2, 4);
    job = StartRoutine(Surge(RndUtil::Raw(1), RndUtil::Raw(k)));
}

Routine Ghost5Controller::Surge(double first, double period) {
    co_await WaitSeconds(first);
    for (;;) {
        if (mover_) {
            mover_->Stop();
            mover_->InitFirstAngle();
        }
        co_await WaitSeconds(period);
    }
}

void Ghost10Controller::OnEnable() {
    GhostVariant::OnEnable();
    job.Stop();
    job = StartRoutine(Straighten(RndUtil::Raw(5), RndUtil::Raw(10)));
}

Routine Ghost10Controller::Straighten(double first, double period) {
    co_await WaitSeconds(first);
    for (;;) {
        const double straight = RndUtil::RangeF(1, 2) * RndUtil::RawF(1);
        if (mover_) {
            mover_->FixedRotate = true;
            if (mover_->m_Rigidbody) mover_->m_Rigidbody->angularVelocity = glm::vec3(0);
        }
        // The straight flight ends inside the period, so one routine paces both.
        co_await WaitSeconds(std::min(straight, period));
        if (mover_) mover_->FixedRotate = false;
        // The two waits add up to one period: 1.5 s straight in a period of 10 s leaves 8.5 s. A
        // straight stretch longer than the period leaves 0.
        co_await WaitSeconds(period - std::min(straight, period));
    }
}

void Ghost10Controller::CleanSelf() {
    job.Stop();
    // The routine may be stopped in mid-stretch, before it resets the flag itself.
    if (mover_) mover_->FixedRotate = false;
}

void Ghost11Controller::Update() {
    if (mover_) mover_->deltaRotate = 2 * float(std::sin(Now() * std::numbers::pi * frequncy + rnd));
}

}  // namespace qv
