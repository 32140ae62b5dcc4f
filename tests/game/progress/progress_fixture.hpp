/*
 * Sets up a small running game for the progress tests: an engine with physics, the managers, a
 * bird and an in-memory store and leaderboard service in place of the real ones. The constructor
 * first redirects the global services, then creates the managers, which read and write through
 * them; the destructor undoes the redirection before the members go. Tests advance the clock with
 * Frames or Seconds and then look at the managers, the store, the reports or the collected log.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/physics_layers.hpp"
#include "content/creatures/creature_content.hpp"
#include "content/creatures/pickup_templates.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/service/game_service.hpp"
#include "engine/store/memory_store.hpp"
#include "engine/tween/tween_system.hpp"
#include "game/creatures/small_bird_gen_manager.hpp"
#include "game/frame/event_manager.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/rnd_util.hpp"
#include "game/frame/store_manager.hpp"
#include "game/progress/coin_manager.hpp"
#include "game/progress/current_play_record_manager.hpp"
#include "game/progress/game_score_manager.hpp"
#include "game/progress/record_manager.hpp"
#include "game/progress/round_score_manager.hpp"
#include "game/profile/user_setting_manager.hpp"

namespace qv::test {

// The persistent managers of the loading scene that scoring, records and pick-ups talk to, a
// bird ("Player") with its good-touch sensor at the origin, the object holder and the pick-up
// templates, over a store in memory. Journey is being played; the clock moves only by hand.
class ProgressTest : public ::testing::Test {
protected:
    // Keeps what the game reports to the leaderboards.
    struct RecordingGameService : GameService {
        struct Report {
            std::string board;
            long long score = 0;
        };
        std::vector<Report> sent;
        // The name arrives as a view, so it is copied into a string that outlives the call.
        void ReportScore(std::string_view board, long long score) override { sent.push_back({std::string(board), score}); }
        const std::vector<Report>& reports() const { return sent; }
    };

    static constexpr double kFrame = 1.0 / 30;

    ProgressTest() {
        Log::SetQuiet(true);
        logSink_ = Log::AddSink([this](LogLevel, std::string_view m) { logs.emplace_back(m); });
        // The store has to be in place before the managers are added, since RecordManager loads
        // its saved counts as soon as it is created.
        StoreManager::instance().UseStore(&store);
        GameService::Install(&service);
        RndUtil seeded(11);
        // GameUtil's cache is static and would otherwise carry objects of an earlier test's engine
        // into this one; the destructor clears it again for the same reason.
        GameUtil::ForgetCached();
        GameUtil::startPos = glm::vec2(0.0f);
        engine.AddSystem<PhysicsWorld>();
        SetPhysicsLayerRules(engine);  // as a scene starts
        managers = engine.CreateObject("Managers");
        managers->AddComponent<GameManager>()->SetGameState(GameState::Playing);
        settings = managers->AddComponent<UserSettingManager>();
        settings->_ComboListOn = true;
        coins = managers->AddComponent<CoinManager>();
        managers->AddComponent<GameScoreManager>();
        records = managers->AddComponent<RecordManager>();
        score = managers->AddComponent<RoundScoreManager>();
        flock = managers->AddComponent<SmallBirdGenManager>();
        managers->AddComponent<ObjectPool>();
        managers->AddComponent<EventManager>();
        holder = engine.CreateObject("ObjectHolder");
        bird = engine.CreateObject("Player");
        bird->SetTag("Player");
        bird->AddComponent<Rigidbody>()->drag = 0;
        bird->AddComponent<SphereCollider>()->radius = 1;
        // As a child of the bird the sensor follows it, and its radius of 2 reaches beyond the
        // body's 1.
        goodTouch = engine.CreateObject("GoodTouch", &bird->transform());
        goodTouch->SetTag("PlayerGoodTouch");
        auto* sense = goodTouch->AddComponent<SphereCollider>();
        sense->isTrigger = true;
        sense->radius = 2;
        RegisterCreatureTemplates(engine.resources());
        RegisterPickupTemplates(engine.resources());
        // The run record is a singleton that outlives the engine, so each test has to start it
        // from zero.
        CurrentPlayRecordManager::Instance().Reset();
    }
    ~ProgressTest() override {
        GameService::Install(nullptr);
        StoreManager::instance().UseStore(nullptr);
        // logs is declared after engine and so destroyed before it; a sink left in place could
        // write to a dead vector while the engine shuts down.
        Log::RemoveSink(logSink_);
        GameUtil::ForgetCached();
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.Tick(kFrame);
    }
    // Runs frames until `seconds` of game time have passed.
    void Seconds(double seconds) { Frames(int(seconds / kFrame + 0.5)); }

    // Matches a whole message, not a part of it, among those logged since the fixture was built.
    bool Logged(std::string_view message) const {
        for (const auto& m : logs) {
            if (m == message) return true;
        }
        return false;
    }
    // Objects waiting switched off in a pool keep their name but are not counted, as they are not
    // active in the hierarchy.
    int Active(std::string_view name) const {
        int n = 0;
        engine.ForEachObject([&](const GameObject& o) { n += o.name() == name && o.activeInHierarchy(); });
        return n;
    }

    // Members are destroyed in reverse order, so the engine and its managers go while the store
    // and the service still exist.
    MemoryStore store;
    RecordingGameService service;
    Engine engine;
    std::vector<std::string> logs;
    GameObject* managers = nullptr;
    GameObject* holder = nullptr;
    GameObject* bird = nullptr;
    GameObject* goodTouch = nullptr;
    UserSettingManager* settings = nullptr;
    CoinManager* coins = nullptr;
    RecordManager* records = nullptr;
    RoundScoreManager* score = nullptr;
    SmallBirdGenManager* flock = nullptr;

private:
    int logSink_ = 0;
};

}  // namespace qv::test
