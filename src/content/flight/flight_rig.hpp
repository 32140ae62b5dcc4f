#pragma once

namespace qv {

class Engine;

// What flight adds to every play scene: the bird, the camera rig and the touch controls.
void BuildFlightRig(Engine& engine);

}  // namespace qv
