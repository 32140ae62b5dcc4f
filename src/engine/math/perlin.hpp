#pragma once

namespace qv {

// Smooth 2D noise in [0, 1] (0.5 on average), repeating every 256 units on each axis; the same
// coordinates give the same value on every run and device.
float PerlinNoise(float x, float y);

}  // namespace qv
