#pragma once

#include "engine/core/component.hpp"

namespace qv {

// The energy display's blink when a skill finds too little energy: for a second the image's alpha
// follows sin(20 t), then it is cleared.
class NotEnoughEnegy : public Component {
public:
    float lastTime = 0;

    void DoNotEnoughEnegy() { lastTime = 1; }
    void Update() override;

private:
    bool blinking_ = false;
};

}  // namespace qv
