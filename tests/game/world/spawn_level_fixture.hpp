#pragma once
#include <string>

#include "world_fixture.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/creatures/attract_move.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/root_sprite_controller.hpp"
#include "game/progress/current_play_record_manager.hpp"
#include "game/world/spawn_level_controller.hpp"
#include "game/world/sprite_spawner.hpp"

namespace qv::test {

// The world with a game manager playing Journey, an object holder, and the scene's level
// controller driving an enemy spawner that stands at the bird. The wisp templates are plain roots
// with a mover child, so what a wave sends can be counted.
class SpawnLevelTest : public WorldTest {
protected:
    SpawnLevelTest() {
        CurrentPlayRecordManager::Instance().Reset();
        game = engine.CreateObject("Game")->AddComponent<GameManager>();
        game->SetGameState(GameState::Playing);
        holder = engine.CreateObject("ObjectHolder");
        for (std::string_view path : {PrefabPath::ghost0, PrefabPath::ghost1, PrefabPath::ghost2, PrefabPath::ghost3,
                                      PrefabPath::ghost4, PrefabPath::ghost11}) {
            engine.resources().Register(std::string(path), [](Engine& e) {
                GameObject* root = e.CreateObject("wisp");
                root->SetTag("Ghost");
                root->AddComponent<RootSpriteController>();
                root->AddComponent<Rigidbody>();  // the body the mover steers
                // Held still, so the tests see where each was sent.
                e.CreateObject("Mover", &root->transform())->AddComponent<AttractMove>()->_can_move = false;
                return root;
            });
        }
        engine.BeginBuild();
        spawner = engine.CreateObject("EnemySpawner")->AddComponent<SpriteSpawner>();
        levels = engine.CreateObject("Levels")->AddComponent<SpawnLevelController>();
        levels->EnemySpawner = spawner;
        engine.EndBuild();
        Frames(1);
    }
    ~SpawnLevelTest() override { CurrentPlayRecordManager::Instance().Reset(); }

    // Flies the bird to y and lets the controller see it.
    void FlyTo(float y) {
        PutBird(0, y);
        Frames(1);
    }
    int WispsSent() const {
        int n = 0;
        for (Transform* c : holder->transform().children()) n += c->gameObject().activeSelf() && c->gameObject().CompareTag("Ghost");
        return n;
    }

    GameManager* game = nullptr;
    GameObject* holder = nullptr;
    SpriteSpawner* spawner = nullptr;
    SpawnLevelController* levels = nullptr;
};

}  // namespace qv::test
