#pragma once

namespace qv {

constexpr int zen_unlock_num = 1;          // injuries that earn Flow mode
constexpr int galaxy_unlock_star_num = 1;  // galaxies met that earn Galaxy mode

// Flow is bought, or earned by the bird's first injury ever.
bool GetZenEnable();
// Galaxy is bought, or earned by the first galaxy ever met.
bool GetGalaxyEnable();

}  // namespace qv
