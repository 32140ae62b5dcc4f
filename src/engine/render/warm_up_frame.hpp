#pragma once
#include "engine/render/render_frame.hpp"

namespace qv {

class Engine;

// A frame holding one of each look the engine's objects hold, switched off or not (a pool's
// stored objects too), all a few units in front of a camera at the origin: drawn while something
// hides it, it makes the backend compile its shader variants for every pass and state, and upload
// every mesh and texture, before play needs them. `settings` is the scene's own, with the glow,
// fog and graded background switched on so each of their passes is drawn as well; `clear` picks
// the background (the sky and the graded backdrop are drawn by different clears).
void BuildWarmUpFrame(const Engine& engine, int width, int height, const RenderSettings& settings, CameraClearFlags clear,
                      RenderFrame& frame);

}  // namespace qv
