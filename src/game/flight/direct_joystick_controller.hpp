#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/handle.hpp"
#include "engine/ui/pointer_events.hpp"
#include "game/flight/control_images.hpp"
#include "game/flight/control_strat.hpp"
#include "game/frame/singletons.hpp"

namespace qv {

class InputDirectController;

// The fixed stick of schemes 1 and -1, in a bottom corner; it lives on the persistent canvas and
// places itself for the scheme each time it is enabled. A quick flick on it dashes.
class DirectJoystickController : public Singleton<DirectJoystickController>,
                                 public IInitializePotentialDragHandler,
                                 public IBeginDragHandler,
                                 public IDragHandler,
                                 public IEndDragHandler {
public:
    Ref<InputDirectController> joyStick;
    ControlImages images;
    std::unique_ptr<IControlStrat> controlStrat;
    float from_edge = 90;
    float _circle_size = 250;
    float alpha = 0.05f;
    bool dragging = false;
    bool swipping = false;
    double swipeStartTime = 0;
    glm::vec2 swipeStartPos{0};

    void OnEnable() override;
    void Update() override;

    void OnInitializePotentialDrag(PointerEventData& data) override { data.useDragThreshold = false; }
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

protected:
    void AwakeInit() override;
};

}  // namespace qv
