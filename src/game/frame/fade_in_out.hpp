#pragma once
#include <glm/vec4.hpp>

#include "engine/core/routine.hpp"
#include "game/frame/singletons.hpp"

namespace qv {

class Image;

// The full-screen image (on this object) that opens each scene by fading from black.
class FadeInOut : public SceneSingleton<FadeInOut> {
public:
    static constexpr glm::vec4 black{0, 0, 0, 1};

    float fadeSpeed = 3;

    // false: from black to clear; true: from clear to black.
    void FadeOut(bool toBlack);
    // The image's colour now; clear without an image.
    glm::vec4 color() const;

    // Covers the whole screen.
    void OnEnable() override;

private:
    Image* image() const;
    // Blends the colour toward `to` by frame time x fadeSpeed each frame until the alpha is
    // within 0.01 of it.
    Routine Fade(glm::vec4 from, glm::vec4 to);
};

}  // namespace qv
