#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace qv {

class Selectable;

// Lights a glow over a control while it holds the keyboard and gamepad focus, so a player without
// a touch screen sees where Enter or the south button will press.
class SelectedGlow : public Component {
public:
    Ref<Selectable> target;  // the selectable on this object when not set
    ObjectRef glow;

    void Update() override;
    void OnDisable() override;
};

}  // namespace qv
