#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/ui/pointer_events.hpp"
#include "game/flight/control_images.hpp"
#include "game/flight/control_strat.hpp"
#include "game/frame/singletons.hpp"

namespace qv {

// The pop button of schemes 1 and -1, in the bottom corner opposite the fixed stick.
class ClickDotController : public Singleton<ClickDotController>, public IPointerDownHandler {
public:
    std::unique_ptr<IControlStrat> controlStrat;
    float alpha = 0.05f;
    ControlImages images;
    float from_edge = 90;
    float _circle_size = 250;

    void OnEnable() override;
    void OnPointerDown(PointerEventData& data) override;

protected:
    void AwakeInit() override;
};

}  // namespace qv
