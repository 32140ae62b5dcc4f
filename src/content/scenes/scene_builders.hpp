#pragma once

namespace qv {

class Engine;
class GameObject;
struct ModeRow;

void BuildLoadingScene(Engine& engine);
void BuildMainMenuScene(Engine& engine);
// The scene of a mode's row: the play scene's objects and the mode's state component.
void BuildModeScene(Engine& engine, const ModeRow& mode);

// What every scene after the loading scene holds: the bird ("Player"), the parent of spawned
// objects ("ObjectHolder"), the camera holder ("CameraHolder") and the fade image. Returns the
// object that carries the scene's state component.
GameObject* BuildPlaySceneBase(Engine& engine);

}  // namespace qv
