#include "game/ui/cooling_fill.hpp"

#include <memory>

#include "engine/core/engine.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"

namespace qv {

namespace {
constexpr double kFillStep = 0.03;

double Now(TimeKind clock) {
    const Time& t = Time::Get();
    return clock == TimeKind::Real ? t.unscaledTime : t.time;
}
}  // namespace

RoutineHandle StartCoolingFill(Button& button, Image* fill, double seconds, TimeKind clock,
                               std::function<void()> onEnd) {
    button.interactable = false;
    if (fill) fill->fillAmount = 0;
    const double start = Now(clock);
    auto self = std::make_shared<RoutineHandle>();
    Ref<Button> buttonRef(&button);
    Ref<Image> fillRef(fill);
    *self = Engine::Current().scheduler().Every(
        kFillStep,
        [=] {
            const double amount = seconds > 0 ? (Now(clock) - start) / seconds : 1.0;
            Image* image = fillRef.Get();
            if (amount < 1) {
                if (image) image->fillAmount = float(amount);
                return;
            }
            if (image) image->fillAmount = 1;
            if (Button* b = buttonRef.Get()) b->interactable = true;
            self->Stop();
            if (onEnd) onEnd();
        },
        clock, ObjectRef(&button.gameObject()));
    return *self;
}

}  // namespace qv
