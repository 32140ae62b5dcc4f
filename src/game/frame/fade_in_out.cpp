/*
 * Fades the full-screen image with a routine that blends its colour toward a target once per
 * frame; without an image the routine ends at once.
 */
#include "game/frame/fade_in_out.hpp"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/core/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace qv {

namespace {
constexpr glm::vec4 kClear{0, 0, 0, 0};
constexpr float kDoneMargin = 0.01f;
}  // namespace

Image* FadeInOut::image() const { return GetComponent<Image>(); }

glm::vec4 FadeInOut::color() const {
    const Image* i = image();
    return i ? i->color : kClear;
}

void FadeInOut::OnEnable() {
    if (auto* rt = GetComponent<RectTransform>()) rt->StretchToParent();
}

void FadeInOut::FadeOut(bool toBlack) { StartRoutine(toBlack ? Fade(kClear, black) : Fade(black, kClear)); }

Routine FadeInOut::Fade(glm::vec4 from, glm::vec4 to) {
    Image* i = image();
    if (!i) co_return;
    i->color = from;
    while (std::fabs(i->color.a - to.a) > kDoneMargin) {
        // At speed 3 a frame of 0.1 s gives 0.3, so a fade to clear takes alpha from 1 to 0.7 to
        // 0.49. The upper clamp stops a long frame from overshooting the target.
        const float weight = std::clamp(float(Time::Get().deltaTime) * fadeSpeed, 0.0f, 1.0f);
        i->color = glm::mix(i->color, to, weight);
        co_await NextFrame();
    }
    // The loop ends within the margin, not on the target, so the exact colour is set here.
    i->color = to;
}

}  // namespace qv
