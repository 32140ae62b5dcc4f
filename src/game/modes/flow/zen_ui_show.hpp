#pragma once
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace qv {

// The menu's Flow mode button, shown every frame exactly while Flow mode is available: unlocked, or
// the bird has been hurt at least once. It sits on an object that stays on, as the button comes and
// goes.
class ZenUIShow : public Component {
public:
    ObjectRef buttonGo;

    void Update() override;
};

}  // namespace qv
