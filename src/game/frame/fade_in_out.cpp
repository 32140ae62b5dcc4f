#include "game/frame/fade_in_out.hpp"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/core/screen.hpp"
#include "engine/core/time.hpp"

namespace qv {

namespace {
constexpr glm::vec4 kClear{0, 0, 0, 0};
constexpr float kDoneMargin = 0.01f;
}  // namespace

void FadeInOut::OnEnable() {
    width = Screen::width;
    height = Screen::height;
}

void FadeInOut::FadeOut(bool toBlack) { StartRoutine(toBlack ? Fade(kClear, black) : Fade(black, kClear)); }

Routine FadeInOut::Fade(glm::vec4 from, glm::vec4 to) {
    color = from;
    while (std::fabs(color.a - to.a) > kDoneMargin) {
        const float weight = std::clamp(float(Time::Get().deltaTime) * fadeSpeed, 0.0f, 1.0f);
        color = glm::mix(color, to, weight);
        co_await NextFrame();
    }
    color = to;
}

}  // namespace qv
