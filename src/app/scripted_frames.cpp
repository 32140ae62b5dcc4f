/*
 * Opens each input frame one step ahead of the engine's clock, since the tick comes afterwards;
 * script events are fed only once that frame is open.
 */
#include "app/scripted_frames.hpp"

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"

namespace qv {

std::optional<double> HeadlessFrameSource::NextFrame() {
    input_.BeginFrame(engine_.time().unscaledTime + FixedFrameSource::kFrameTime);
    return FixedFrameSource::kFrameTime;
}

std::optional<double> ScriptedFrameSource::NextFrame() {
    const std::optional<double> delta = frames_.NextFrame();
    if (delta) script_.Feed(input_, engine_.time());
    return delta;
}

}  // namespace qv
