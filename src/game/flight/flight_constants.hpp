#pragma once

namespace qv::flight {

// Figures of the bird's movement that no other subsystem tunes.
inline constexpr float kBoostSpeed = 96.0f;     // four times the cruising speed
inline constexpr float kDashSpeedFactor = 10.0f;  // a dash flies at ten times the cruising speed
inline constexpr float kStrongWind = 24.0f;     // a wind faster than cruising takes over
inline constexpr float kWindLeadDistance = 15.0f;
inline constexpr float kWindFadeRate = 1.5f;
inline constexpr float kSlowestWindSpeed = 7.2f;
inline constexpr float kWindSpeedBonus = 1.05f;
inline constexpr float kNormalAccelRate = 2.0f;
inline constexpr float kStopDecelRate = 0.9f;

}  // namespace qv::flight
