#pragma once
#include <glm/vec4.hpp>

#include "engine/core/routine.hpp"
#include "game/frame/singletons.hpp"

namespace qv {

// The full-screen image that opens each scene by fading from black.
class FadeInOut : public SceneSingleton<FadeInOut> {
public:
    static constexpr glm::vec4 black{0, 0, 0, 1};

    float fadeSpeed = 3;
    // The image's colour; the scene's look draws it over everything.
    glm::vec4 color{0, 0, 0, 0};
    // The image's size in pixels, the screen's once enabled.
    int width = 0;
    int height = 0;

    // false: from black to clear; true: from clear to black.
    void FadeOut(bool toBlack);

    void OnEnable() override;

private:
    // Blends the colour toward `to` by frame time x fadeSpeed each frame until the alpha is
    // within 0.01 of it.
    Routine Fade(glm::vec4 from, glm::vec4 to);
};

}  // namespace qv
