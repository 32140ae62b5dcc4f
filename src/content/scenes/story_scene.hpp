#pragma once
#include <glm/vec3.hpp>

namespace qv {

class Engine;
class GameObject;
class StoryStageOne;
class StoryStageZero;
class Transform;

// The story's scene objects on top of the play scene: the bird's spirit form and story controls,
// the three stages with their roads, the story pylon, the seal, the gate and the road's end, and
// the night's stand-in light.
void BuildStoryScene(Engine& engine, GameObject& sceneState);

// The story pylon of the first stage: a dark pylon of the sky's own kind whose story trigger is
// bound to the stage, and pulled by the bird's touch, so that the touch asks for the dawn.
GameObject* BuildStoryPylon(Engine& engine, Transform& stage, glm::vec3 at, StoryStageZero& zero);

// The gate across the second stage's road: the pylons' gate, its big pylon lit to the last level
// before full, so that the bird's touch splits it and opens the stage's second road.
GameObject* BuildStoryGate(Engine& engine, Transform& stage, glm::vec3 at, StoryStageOne& stageOne);

}  // namespace qv
