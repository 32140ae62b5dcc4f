#pragma once
#include <SDL2/SDL.h>
#include <glm/glm.hpp>

namespace qv {

class Input;

// Turns SDL's mouse, touch, keyboard and game controller events into the engine's input.
// Positions come out in drawable pixels (y down), whatever the screen's density.
class SdlInput {
public:
    SdlInput();
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // windowSize in SDL's window units, drawableSize in pixels.
    void SetSizes(glm::ivec2 windowSize, glm::ivec2 drawableSize);
    // True when the event was input and went to `input`.
    bool Apply(const SDL_Event& event, Input& input);

private:
    void OpenController(int deviceIndex, Input& input);

    glm::vec2 pixelsPerUnit_{1, 1};
    glm::vec2 drawable_{1, 1};
    SDL_GameController* controller_ = nullptr;
};

}  // namespace qv
