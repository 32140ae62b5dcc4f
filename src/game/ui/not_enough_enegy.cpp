/*
 * Counts lastTime down by frame time while it drives the image's alpha, and lets blinking_ make
 * the final clearing happen just once.
 */
#include "game/ui/not_enough_enegy.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/ui/image.hpp"

namespace qv {

void NotEnoughEnegy::Update() {
    auto* image = GetComponent<Image>();
    if (lastTime > 0) {
        if (image) image->SetAlpha(std::sin(lastTime * 20));
        lastTime -= float(Engine::Current().time().deltaTime);
        blinking_ = true;
    } else if (blinking_) {
        if (image) image->SetAlpha(0);
        blinking_ = false;
    }
}

}  // namespace qv
