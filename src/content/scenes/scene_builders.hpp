#pragma once

namespace qv {

class Engine;
class GameObject;

void BuildLoadingScene(Engine& engine);
void BuildMainMenuScene(Engine& engine);
void BuildJourneyScene(Engine& engine);
void BuildFlowScene(Engine& engine);
void BuildGalaxyScene(Engine& engine);
void BuildGuardScene(Engine& engine);
void BuildStoryScene(Engine& engine);

// What every scene after the loading scene holds: the bird ("Player"), the parent of spawned
// objects ("ObjectHolder"), the camera holder ("CameraHolder") and the fade image. Returns the
// object that carries the scene's state component.
GameObject* BuildPlaySceneBase(Engine& engine);

}  // namespace qv
