#pragma once
#include "engine/core/component.hpp"

namespace qv {

// The bird's contact handler. Flight reads whether the bird is inside a wind highway.
class PlayerCollidar : public Component {
public:
    static inline bool inHighway = false;
};

}  // namespace qv
