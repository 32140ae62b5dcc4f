/*
 * Builds a small flying world for each test and takes it down afterwards. The constructor points
 * the store singleton at an in-memory store and clears two static flags before it makes the
 * managers and then the bird, whose parts stay reachable through plain pointers. Nothing moves
 * until a test calls Frames, which ticks the engine in fixed steps; Speed then reads the outcome
 * off the rigidbody.
 */
#pragma once
#include <gtest/gtest.h>

#include "content/physics_layers.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/store/memory_store.hpp"
#include "game/flight/animation_controller.hpp"
#include "game/flight/move_controller.hpp"
#include "game/flight/move_state_context.hpp"
#include "game/flight/out_force_receiver.hpp"
#include "game/flight/player_collidar.hpp"
#include "game/flight/sprite_act_manager.hpp"
#include "game/flight/swipe_dash_strat.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/pause_manager.hpp"
#include "game/frame/store_manager.hpp"
#include "game/frame/time_manager.hpp"

namespace qv::test {

// An engine with physics, the game and pause managers, an empty store and a bird named "Player"
// carrying the flight components as a scene would; the clock advances only by hand.
class FlightTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 30;

    // GoogleTest makes a new fixture for each test, but the static flags and the store singleton
    // live on between them, so they are set here before any component exists to read them.
    FlightTest() {
        Log::SetQuiet(true);
        StoreManager::instance().UseStore(&store);
        PlayerCollidar::inHighway = false;
        SwipeDashStrat::interact_disable = false;
        engine.AddSystem<PhysicsWorld>();
        SetPhysicsLayerRules(engine);  // as a scene starts
        managers = engine.CreateObject("Managers");
        gameManager = managers->AddComponent<GameManager>();
        managers->AddComponent<TimeManager>();
        pauseManager = managers->AddComponent<PauseManager>();
        MakeBird();
    }
    // Puts the statics back for whichever test runs next. The singleton must let go of the store
    // here, because the store member is destroyed right after this body.
    ~FlightTest() override {
        PlayerCollidar::inHighway = false;
        SwipeDashStrat::interact_disable = false;
        StoreManager::instance().UseStore(nullptr);
    }

    // The references between components are filled in before EndBuild closes the build. The
    // context is not handed FlyBody, which has to be a child of the bird.
    void MakeBird() {
        engine.BeginBuild();
        bird = engine.CreateObject("Player");
        bird->SetTag("Player");
        body = bird->AddComponent<Rigidbody>();
        body->drag = 1;
        bird->AddComponent<SphereCollider>()->radius = 1;
        GameObject* fly = engine.CreateObject("FlyBody", &bird->transform());
        animator = fly->AddComponent<Animator>();
        anim = bird->AddComponent<AnimationController>();
        anim->anim = animator;
        anim->isPlayer = true;
        receiver = bird->AddComponent<OutForceReceiver>();
        receiver->target = engine.CreateObject("WindTarget");
        context = bird->AddComponent<MoveStateContext>();
        controller = bird->AddComponent<MoveController>();
        actor = bird->AddComponent<SpriteActManager>();
        flyBody = fly;
        engine.EndBuild();
    }

    // Advances n × dt seconds: three default frames make 0.1 s.
    void Frames(int n = 1, double dt = kFrame) {
        for (int i = 0; i < n; ++i) engine.Tick(dt);
    }
    float Speed() const { return glm::length(body->velocity); }

    Engine engine;
    MemoryStore store;
    GameObject* managers = nullptr;
    GameManager* gameManager = nullptr;
    PauseManager* pauseManager = nullptr;
    GameObject* bird = nullptr;
    GameObject* flyBody = nullptr;
    Rigidbody* body = nullptr;
    Animator* animator = nullptr;
    AnimationController* anim = nullptr;
    OutForceReceiver* receiver = nullptr;
    MoveStateContext* context = nullptr;
    MoveController* controller = nullptr;
    SpriteActManager* actor = nullptr;
};

}  // namespace qv::test
