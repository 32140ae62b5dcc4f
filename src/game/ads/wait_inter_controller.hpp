#pragma once

#include "engine/ui/pointer_events.hpp"
#include "game/frame/singletons.hpp"

namespace qv {

// A touch area shown while the game waits on the advertising service: each press, at most every
// 0.1 s, sends the loading rings out from the touch point.
class WaitInterController : public Component, public IPointerDownHandler {
public:
    static constexpr double kPressGap = 0.1;
    static constexpr int kRings = 4;
    static constexpr float kRingTime = 1;

    void OnPointerDown(PointerEventData& data) override;

private:
    double lastPress_ = -1;
};

}  // namespace qv
