#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"

namespace qv {

class Button;

// The pause button. In Flow and Galaxy it fades away after a while, so nothing covers the view,
// and comes back twice; it cannot be pressed once the run is over.
class PauseControl : public Component {
public:
    Ref<Button> _pauseBtn;
    bool _fade = false;
    RoutineHandle fadeTask;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetAlpha(float a);
    float Alpha() const;
    RoutineHandle restore15_;
    RoutineHandle restore25_;
    RoutineHandle fadeStart_;
};

}  // namespace qv
