#pragma once

namespace qv {

class Engine;
class GameObject;

// The story's scene objects on top of the play scene: the bird's spirit form and story controls,
// the three stages with their roads, the story pylon, the seal, the gate and the road's end, and
// the night's stand-in light.
void BuildStoryScene(Engine& engine, GameObject& sceneState);

}  // namespace qv
