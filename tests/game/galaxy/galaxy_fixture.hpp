#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/galaxy/galaxy_templates.hpp"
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
#include "game/frame/prefab_path.hpp"
#include "game/frame/rnd_util.hpp"
#include "game/frame/store_manager.hpp"
#include "game/galaxy/galaxy_riddle_manager.hpp"
#include "game/galaxy/riddle_cube.hpp"
#include "game/galaxy/riddle_holder.hpp"
#include "game/galaxy/star_comp.hpp"
#include "game/progress/coin_manager.hpp"
#include "game/progress/current_play_record_manager.hpp"
#include "game/progress/game_score_manager.hpp"
#include "game/progress/record_manager.hpp"
#include "game/progress/round_score_manager.hpp"
#include "game/ui/user_setting_manager.hpp"

namespace qv::test {

// The persistent managers galaxies talk to (state, records, gems, pool, events) over a store in
// memory, the object holder, a bird ("Player") with its ambience detector, and the galaxy
// templates. The game is in Galaxy mode unless a test says otherwise; the clock moves by hand.
class GalaxyTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 30;

    GalaxyTest() {
        Log::SetQuiet(true);
        StoreManager::instance().UseStore(&store);
        GameService::Get().Clear();
        RndUtil seeded(19);
        GameUtil::ForgetCached();
        GameUtil::startPos = glm::vec2(0.0f);
        GameManager::nearRiddle = false;
        engine.AddSystem<PhysicsWorld>();
        engine.AddSystem<TweenSystem>(engine);
        managers = engine.CreateObject("Managers");
        game = managers->AddComponent<GameManager>();
        game->SetGameState(GameState::Galaxy);
        managers->AddComponent<UserSettingManager>();
        coins = managers->AddComponent<CoinManager>();
        managers->AddComponent<GameScoreManager>();
        records = managers->AddComponent<RecordManager>();
        managers->AddComponent<RoundScoreManager>();
        managers->AddComponent<SmallBirdGenManager>();
        managers->AddComponent<ObjectPool>();
        managers->AddComponent<EventManager>();
        holder = engine.CreateObject("ObjectHolder");
        bird = engine.CreateObject("Player");
        bird->SetTag("Player");
        bird->AddComponent<Rigidbody>()->drag = 0;
        GameObject* detector = engine.CreateObject("AmbDetector", &bird->transform());
        detector->SetTag("AmbDetector");
        auto* sense = detector->AddComponent<SphereCollider>();
        sense->isTrigger = true;
        sense->radius = 1;
        RegisterGalaxyTemplates(engine.resources());
        CurrentPlayRecordManager::Instance().Reset();
    }
    ~GalaxyTest() override {
        StoreManager::instance().UseStore(nullptr);
        GameUtil::ForgetCached();
        GameManager::nearRiddle = false;
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.Tick(kFrame);
    }
    void Seconds(double seconds) {
        const double end = engine.time().time + seconds;
        while (engine.time().time < end - 1e-9) engine.Tick(kFrame);
    }
    int Active(std::string_view name) const {
        int n = 0;
        engine.ForEachObject([&](const GameObject& o) { n += o.name() == name && o.activeInHierarchy(); });
        return n;
    }

    // A galaxy of that name at pos, built (its riddles too, in Galaxy mode).
    StarCompHolder* Galaxy(const std::string& name, glm::vec3 pos = {0, 0, 5000}) {
        GameObject* o = ObjectPool::Instance().GetObj(PrefabPath::pylonCompHolder, pos);
        auto* stars = o->GetComponent<StarCompHolder>();
        stars->GenByName(name);
        Frames(1);
        return stars;
    }
    static std::vector<RiddleHolder*> Riddles(const StarCompHolder& g) { return g.galaxyRiddleManager()->Riddles(); }

    // A riddle with no crystals and no links.
    RiddleHolder* LoneRiddle(glm::vec3 at, int idx) {
        auto* r = ObjectPool::Instance().GetObj(PrefabPath::riddleHolder, at)->GetComponent<RiddleHolder>();
        r->idx = r->groupIdx = idx;
        return r;
    }

    MemoryStore store;
    Engine engine;
    GameObject* managers = nullptr;
    GameManager* game = nullptr;
    GameObject* holder = nullptr;
    GameObject* bird = nullptr;
    CoinManager* coins = nullptr;
    RecordManager* records = nullptr;
};

}  // namespace qv::test
