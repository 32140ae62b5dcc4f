#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.hpp"

namespace qv {

// The loading scene's logo screen: black for darkTime, then fading out over fadeTime while
// loading rings drop across the middle of the screen; it switches itself off when done.
class EntryCanvas : public Component {
public:
    float darkTime = 1;
    float fadeTime = 2;
    // The full-screen image's colour.
    glm::vec4 color{0, 0, 0, 1};
    // The canvas rectangle in its own coordinates, centred on the canvas (the screen's size).
    glm::vec2 rectMin{0, 0};
    glm::vec2 rectMax{0, 0};

    void Start() override;
    void Update() override;

private:
    void DropRing();

    float elapsed_ = 0;
};

}  // namespace qv
