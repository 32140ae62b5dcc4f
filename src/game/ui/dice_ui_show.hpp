#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace qv {

// The play screen's weather dice button, shown exactly while the dice is unlocked.
class DiceUIShow : public Component {
public:
    ObjectRef buttonGo;

    void Update() override;
};

}  // namespace qv
