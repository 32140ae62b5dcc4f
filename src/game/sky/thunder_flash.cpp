/*
 * Runs a countdown to the next flash beside a fading strength, and writes the strength to the
 * material whenever either changes it. Enabling draws a fresh rest and darkens the material first.
 */
#include "game/sky/thunder_flash.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/render/material.hpp"
#include "game/frame/rnd_util.hpp"

namespace qv {

namespace {
constexpr float kSecondFlashPercent = 40;
constexpr float kSecondFlashAfter = 0.18f;  // seconds
}  // namespace

void ThunderFlash::OnEnable() {
    untilNext_ = RndUtil::RangeF(restLow, restHigh);
    strength_ = 0;
    Write();
}

void ThunderFlash::Update() {
    const auto dt = float(Time::Get().deltaTime);
    if (strength_ > 0) {
        // The fall is linear: with glow 3 and fade 0.35, a frame of 0.035 s takes off 0.3.
        strength_ = std::max(0.0f, strength_ - glow * dt / fade);
        Write();
    }
    untilNext_ -= dt;
    if (untilNext_ > 0) return;
    strength_ = glow;
    Write();
    // A flash is often followed at once by a second, weaker one.
    second_ = !second_ && RndUtil::Rate100(kSecondFlashPercent);
    // A second flash clears second_ on its turn, so a long rest follows it and never a third quick
    // flash.
    untilNext_ = second_ ? kSecondFlashAfter : RndUtil::RangeF(restLow, restHigh);
}

void ThunderFlash::Write() {
    if (flash) flash->SetFloat("_Strength", strength_);
}

}  // namespace qv
