#pragma once

namespace qv {

// The bird's movement states.
enum class MoveState : int { Normal = 0, ForceDash = 1, Stop = 2 };

}  // namespace qv
