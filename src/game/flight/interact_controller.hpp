#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/pointer_events.hpp"
#include "game/flight/control_images.hpp"
#include "game/flight/control_strat.hpp"

namespace qv {

class InputDirectController;

// One half of the screen in the floating-stick scheme: a finger down shows the stick there, a drag
// steers, a quick flick dashes and a short tap pops. While one half steers, the other does not.
// In the fixed-stick schemes the halves only recognise flicks. Times are real time.
class InteractController : public Component,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler,
                           public IInitializePotentialDragHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler {
public:
    static constexpr double clickThreshHold = 0.3;  // longest tap, seconds
    static constexpr float alpha = 0.05f;

    Ref<InteractController> other;
    Ref<InputDirectController> joyStick;
    ControlImages images;
    bool dragging = false;
    bool swipping = false;
    std::unique_ptr<IControlStrat> controlStrat;
    glm::vec2 swipeStartPos{0};
    glm::vec2 clickStartPos{0};
    double swipeStartTime = 0;
    double currClick = 0;

    void OnEnable() override;
    void Start() override;
    void Update() override;

    void OnPointerDown(PointerEventData& data) override;
    // Drags start at the first move, so a flick is measured from where the finger went down.
    void OnInitializePotentialDrag(PointerEventData& data) override { data.useDragThreshold = false; }
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;

private:
    bool OtherDragging() const;
    void SwipeTest(glm::vec2 position);
    void TapTest(glm::vec2 position);
};

}  // namespace qv
