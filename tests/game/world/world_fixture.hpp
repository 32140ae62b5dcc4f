#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/physics_layers.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/physics_world.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/recycle_root.hpp"
#include "game/frame/rnd_util.hpp"
#include "game/world/base_spawn_cube_manager.hpp"
#include "game/world/spawn_level_controller.hpp"
#include "game/world/sprite_spawner.hpp"

namespace qv::test {

// An engine with physics, the persistent pool, a bird ("Player") and the run started at the
// origin; the grid's instant flag and the wisp kinds are reset around each test.
class WorldTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 30;

    WorldTest() {
        Log::SetQuiet(true);
        engine.AddSystem<PhysicsWorld>();
        SetPhysicsLayerRules(engine);  // as a scene starts
        GameObject* managers = engine.CreateObject("Managers");
        engine.DontDestroyOnLoad(managers);
        pool = managers->AddComponent<ObjectPool>();
        GameUtil::ForgetCached();
        GameUtil::startPos = glm::vec2(0.0f);
        GameUtil::absStart = glm::vec3(0.0f);
        bird = engine.CreateObject("Player");
        BaseSpawnCubeManager::instant = false;
        RndUtil(20261223);  // every test draws the same numbers on every run
    }
    ~WorldTest() override {
        BaseSpawnCubeManager::instant = false;
        GameUtil::ForgetCached();
    }

    // An enemy spawner listing kinds, the compositions' wisps; neither it nor the level
    // controller runs, so the list stays as given.
    SpriteSpawner* GiveWispKinds(std::vector<std::string> kinds) {
        GameObject* o = engine.CreateObject("SpawnLevelController");
        auto* spawner = o->AddComponent<SpriteSpawner>();
        spawner->Prefabs = std::move(kinds);
        spawner->SetEnabled(false);
        auto* levels = o->AddComponent<SpawnLevelController>();
        levels->EnemySpawner = spawner;
        levels->SetEnabled(false);
        return spawner;
    }

    void Frames(int n, double dt = kFrame) {
        for (int i = 0; i < n; ++i) engine.Tick(dt);
    }
    // Frames until at least seconds of game time have passed.
    // dt is the real length of a frame; the game time passes at the time scale.
    void Seconds(double seconds, double dt = kFrame) {
        const double end = engine.time().time + seconds;
        while (engine.time().time < end - 1e-9) engine.Tick(dt);
    }
    void PutBird(float x, float y, float z = 0) { bird->transform().SetPosition({x, y, z}); }

    // A template whose root carries one component of each of Cs.
    template <class... Cs>
    void RegisterTemplate(const std::string& path, std::string tag = "Untagged") {
        engine.resources().Register(path, [tag](Engine& e) {
            GameObject* o = e.CreateObject("template");
            o->SetTag(tag);
            (o->AddComponent<Cs>(), ...);
            return o;
        });
    }

    // The active direct children of parent named path.
    static std::vector<GameObject*> ChildrenNamed(const GameObject& parent, std::string_view path) {
        std::vector<GameObject*> out;
        for (Transform* c : parent.transform().children()) {
            GameObject& o = c->gameObject();
            if (o.activeSelf() && o.name() == path) out.push_back(&o);
        }
        return out;
    }

    Engine engine;
    ObjectPool* pool = nullptr;
    GameObject* bird = nullptr;
};

}  // namespace qv::test
