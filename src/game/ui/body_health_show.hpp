#pragma once

#include "engine/core/component.hpp"

namespace qv {

// The bird's body wears the selected role's colour: every mesh under this object is tinted when
// it is enabled.
class BodyHealthShow : public Component {
public:
    void OnEnable() override;
};

}  // namespace qv
