#pragma once

namespace qv {

class Engine;
class GameObject;

// The camera rig of a play scene: "CameraHolder" (a body that follows the bird and turns about z)
// over the tilted view ("ViewTilt"), a shake joint and the main camera with its view controller
// and shake effect. The holder starts where the bird is.
GameObject* BuildCameraRig(Engine& engine);

}  // namespace qv
