#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "../flight/flight_fixture.hpp"
#include "content/creatures/creature_content.hpp"
#include "game/creatures/attract_move.hpp"
#include "game/creatures/ghost_explosion_controller.hpp"
#include "game/creatures/ghost_sprite_controller.hpp"
#include "game/flight/enegy_controller.hpp"
#include "game/flight/health_signals.hpp"
#include "game/flight/player_collidar.hpp"
#include "game/flight/player_hide_module.hpp"
#include "game/flight/sprite_health_manager.hpp"
#include "game/frame/count_down_effects.hpp"
#include "game/frame/event_manager.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/recycle_root.hpp"
#include "game/frame/rnd_util.hpp"
#include "game/profile/upgradable_data_provider.hpp"

namespace qv::test {

// The flight test's bird made mortal (health, energy, contacts, hiding, the danger sphere), the
// event bus, the pool, the holder and the creature templates. Templates of other parts that a
// burst or a hit places are plain markers here, so that they can be counted.
class DangerTest : public FlightTest {
protected:
    DangerTest() {
        RndUtil seeded(7);
        GhostSpriteController::levelSource = nullptr;
        GhostExplosionController::highGemRateActive = nullptr;
        gameManager->Play();
        managers->AddComponent<EventManager>();
        managers->AddComponent<ObjectPool>();
        upgrades = managers->AddComponent<UpgradableDataProvider>();
        upgrades->MaxHealth = 3;
        upgrades->MaxEnegy = 6;
        holder = engine.CreateObject("ObjectHolder");
        RegisterCreatureTemplates(engine.resources());
        for (std::string_view path : {PrefabPath::waveRedElf, PrefabPath::collectWave4NoEnegy, PrefabPath::coin,
                                      PrefabPath::boost, PrefabPath::dropSound}) {
            Marker(path);
        }
        GameObject* danger = engine.CreateObject("DangerDector", &bird->transform());
        auto* sphere = danger->AddComponent<SphereCollider>();
        sphere->isTrigger = true;
        AddBirdDefence(*bird);
        collidar = bird->AddComponent<PlayerCollidar>();
        health = bird->GetComponent<PlayerSpriteHealthManager>();
        enegy = bird->GetComponent<EnegyController>();
        hide = bird->GetComponent<PlayerHideModule>();
        missions = EventManager::AddMissionListener([this](RecordEventType t, int) { records.push_back(t); });
        scores = EventManager::AddScoreListener([this](int, ScoreEventType t) { scoreEvents.push_back(t); });
        injured = HealthSignals::injured.Add([this] { ++injuries; });
    }
    ~DangerTest() override {
        GhostSpriteController::levelSource = nullptr;
        GhostExplosionController::highGemRateActive = nullptr;
    }

    // A template that is just an empty pooled object with the path's name.
    void Marker(std::string_view path) {
        engine.resources().Register(std::string(path), [path](Engine& e) {
            GameObject* o = e.CreateObject(std::string(path));
            o->AddComponent<RecursiveLeaf>();
            return o;
        });
    }

    // A wisp of a template, initialised at a strength, placed at pos.
    GhostSpriteController* Wisp(glm::vec3 pos, int type = 1, std::string_view path = PrefabPath::ghost0) {
        GameObject* o = ObjectPool::Instance().GetObj(&holder->transform(), pos, path);
        auto* ghost = o->GetComponent<GhostSpriteController>();
        ghost->Init();
        ghost->type = type;
        return ghost;
    }

    // Active objects of a path under the holder.
    int Count(std::string_view path) const {
        int n = 0;
        for (Transform* t : holder->transform().children()) {
            if (t->gameObject().name() == path && t->gameObject().activeSelf()) ++n;
        }
        return n;
    }
    int CountRecords(RecordEventType type) const { return int(std::count(records.begin(), records.end(), type)); }
    int CountScores(ScoreEventType type) const {
        return int(std::count(scoreEvents.begin(), scoreEvents.end(), type));
    }

    UpgradableDataProvider* upgrades = nullptr;
    GameObject* holder = nullptr;
    PlayerCollidar* collidar = nullptr;
    PlayerSpriteHealthManager* health = nullptr;
    EnegyController* enegy = nullptr;
    PlayerHideModule* hide = nullptr;
    std::vector<RecordEventType> records;
    std::vector<ScoreEventType> scoreEvents;
    int injuries = 0;
    Subscription missions, scores, injured;
};

}  // namespace qv::test
