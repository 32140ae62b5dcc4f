/*
 * Eases the host's time scale toward a requested one, a step per Update, and keeps the fixed step
 * in proportion.
 */
#include "game/frame/time_manager.hpp"

#include <cmath>

#include "engine/core/time.hpp"

namespace qv {

namespace {
constexpr float kStopped = 0.000001f;
constexpr float kRestart = 0.01f;
constexpr float kRampFactor = 1.1f;
constexpr float kCloseEnough = 0.001f;
}  // namespace

void TimeManager::SetTimeScale(float scale) {
    _targetScale = scale;
    // Growing by a factor needs a start above zero.
    if (Time::Get().timeScale < kStopped || _scale < kStopped) _scale += kRestart;
    AdjustTime();
}

void TimeManager::SetTimeScaleForce(float scale) {
    _scale = _targetScale = scale;
    AdjustTime();
}

void TimeManager::Update() {
    if (std::fabs(_scale - _targetScale) < kCloseEnough) return;
    // From 0.01 toward 1, the 48th step gives about 0.97 and the 49th overshoots to about 1.07;
    // the next update then sets exactly 1.
    if (_scale < _targetScale) _scale *= kRampFactor;
    else _scale = _targetScale;
    AdjustTime();
}

void TimeManager::AdjustTime() {
    Time& t = Time::Get();
    t.timeScale = _scale;
    t.fixedDeltaTime = t.timeScale * Time::kBaseFixedStep;
}

}  // namespace qv
