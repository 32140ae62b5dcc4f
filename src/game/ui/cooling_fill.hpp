#pragma once
#include <functional>

#include "engine/core/routine.hpp"

namespace qv {

class Button;
class Image;

// The cool-down of a timed button: the button is unusable while its image fills from 0 to 1 over
// `seconds`, stepped every 0.03 s on the given clock (game time stops while paused, real time
// does not). At the first step that reaches a fill of 1 the fill is set to 1, the button becomes
// usable again and onEnd runs. The routine ends with the button's object.
RoutineHandle StartCoolingFill(Button& button, Image* fill, double seconds, TimeKind clock,
                               std::function<void()> onEnd = {});

// A cool-down on game time that also dims the button's image: startAlpha while it runs (after
// onStart), endAlpha at its end (before onEnd). Nothing without a button.
RoutineHandle StartCoolingWithAlpha(Button* button, double seconds, float startAlpha, float endAlpha,
                                    std::function<void()> onStart, std::function<void()> onEnd);

}  // namespace qv
