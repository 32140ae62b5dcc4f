/*
 * Formats a grid cell as text for display or logs.
 */
#include "game/world/v2_pair.hpp"

#include <cstdio>

namespace qv {

std::string V2Pair::ToString() const {
    // Two values of -2147483648 need 31 bytes with the terminator, so 40 suffice.
    char text[40];
    std::snprintf(text, sizeof text, "(%d.0, %d.0)", x, y);
    return text;
}

}  // namespace qv
