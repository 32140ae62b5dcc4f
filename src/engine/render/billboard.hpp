#pragma once
#include "engine/render/render_component.hpp"

namespace qv {

// Turns its object every frame, after the cameras moved, so that its front (+z) faces the main
// camera and its up follows the camera's up.
class Billboard : public RenderComponent {};

}  // namespace qv
