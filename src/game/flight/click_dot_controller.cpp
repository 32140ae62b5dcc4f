/*
 * Runs an on-screen button that passes each press to its own SwipeDashStrat. Look, size and corner
 * are worked out again on each enable, so changed input settings show the next time it is enabled.
 */
#include "game/flight/click_dot_controller.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/flight/corner_placement.hpp"
#include "game/flight/direct_stick_manager.hpp"
#include "game/flight/input_size_controller.hpp"
#include "game/flight/swipe_dash_strat.hpp"
#include "game/frame/constant.hpp"

namespace qv {

void ClickDotController::AwakeInit() { controlStrat = std::make_unique<SwipeDashStrat>(); }

void ClickDotController::OnEnable() {
    images.Collect(gameObject(), false);
    images.SetAlpha(alpha);
    _circle_size = Constant::_circle_size * InputSizeController::GetRate();
    if (RectTransform* rect = gameObject().GetComponent<RectTransform>()) {
        // The size is passed along with the edge distance, so it has to be computed first.
        PlaceInCorner(*rect, PopButtonCorner(DirectStickManager::GetDirectType()), from_edge, _circle_size);
    }
}

void ClickDotController::OnPointerDown(PointerEventData& /*data*/) {
    // A press before AwakeInit has made the strat is ignored.
    if (controlStrat) controlStrat->OnClick();
}

}  // namespace qv
