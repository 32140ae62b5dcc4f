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
    // What the steps share, kept together so the scheduled step stays small enough to hold inline.
    struct Fill {
        Ref<Button> button;
        Ref<Image> image;
        RoutineHandle routine;
        std::function<void()> onEnd;
    };
    auto self = std::make_shared<Fill>(Fill{Ref<Button>(&button), Ref<Image>(fill), {}, std::move(onEnd)});
    self->routine = Engine::Current().scheduler().Every(
        kFillStep,
        [self, seconds, clock, start] {
            const double amount = seconds > 0 ? (Now(clock) - start) / seconds : 1.0;
            Image* image = self->image.Get();
            if (amount < 1) {
                if (image) image->fillAmount = float(amount);
                return;
            }
            if (image) image->fillAmount = 1;
            if (Button* b = self->button.Get()) b->interactable = true;
            self->routine.Stop();
            if (self->onEnd) self->onEnd();
        },
        clock, ObjectRef(&button.gameObject()));
    return self->routine;
}

}  // namespace qv

namespace qv {

RoutineHandle StartCoolingWithAlpha(Button* button, double seconds, float startAlpha, float endAlpha,
                                    std::function<void()> onStart, std::function<void()> onEnd) {
    if (!button) return {};
    auto* image = button->GetComponent<Image>();
    if (image) image->SetAlpha(startAlpha);
    if (onStart) onStart();
    return StartCoolingFill(*button, image, seconds, TimeKind::Scaled,
                            [ref = Ref<Image>(image), endAlpha, onEnd = std::move(onEnd)] {
                                if (Image* i = ref.Get()) i->SetAlpha(endAlpha);
                                if (onEnd) onEnd();
                            });
}

}  // namespace qv
