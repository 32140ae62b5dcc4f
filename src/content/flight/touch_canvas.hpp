#pragma once

namespace qv {

class Engine;
class GameObject;

// The touch controls of a play scene: a canvas whose two halves hold the floating stick (ring and
// knob), the joystick manager and the control-size reader, the keyboard and gamepad controls and
// the world-tap ray. The fixed stick and the corner pop button live on a canvas of their own that
// survives scene loads; it is made the first time only.
GameObject* BuildTouchCanvas(Engine& engine);

}  // namespace qv
