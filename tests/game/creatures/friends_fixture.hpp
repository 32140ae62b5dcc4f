#pragma once
#include <string>
#include <string_view>

#include "content/creatures/pylon_templates.hpp"
#include "danger_fixture.hpp"
#include "game/creatures/pylon_controller.hpp"
#include "game/creatures/small_bird_gen_manager.hpp"
#include "game/progress/current_play_record_manager.hpp"
#include "game/creatures/pylon_health_controller.hpp"
#include "game/flight/skills/collect_wave.hpp"
#include "game/frame/recycling_helpers.hpp"

namespace qv::test {

// The danger test's sky with pylons: pylon waves are bare spreading rings that keep their owner,
// so that they can be counted and measured; other pieces a pylon places are markers.
class FriendsTest : public DangerTest {
protected:
    FriendsTest() {
        RegisterPylonTemplates(engine.resources());
        flock = managers->AddComponent<SmallBirdGenManager>();
        CurrentPlayRecordManager::Instance()._addLevel = 0;
        for (std::string_view path : {PrefabPath::pylonWave, PrefabPath::pylonWaveSmall}) BareWave(path);
        for (std::string_view path : {PrefabPath::pylonWaveSound, PrefabPath::pylonApart, PrefabPath::damageFog}) {
            Marker(path);
        }
    }

    void BareWave(std::string_view path) {
        engine.resources().Register(std::string(path), [path](Engine& e) {
            GameObject* o = e.CreateObject(std::string(path));
            o->AddComponent<OwnerHolder>();
            o->AddComponent<CollectWave>();
            return o;
        });
    }

    ~FriendsTest() override { CurrentPlayRecordManager::Instance()._addLevel = 0; }

    // Active objects of a path anywhere in the scene.
    int Live(std::string_view path) const {
        int n = 0;
        engine.ForEachObject([&](const GameObject& o) { n += o.name() == path && o.activeInHierarchy(); });
        return n;
    }
    int Companions() const {
        int n = 0;
        for (std::string_view kind : {PrefabPath::smallBird0, PrefabPath::smallBird1, PrefabPath::smallBird2,
                                      PrefabPath::smallBird3, PrefabPath::smallBird4, PrefabPath::smallBird5}) {
            n += Live(kind);
        }
        return n;
    }
    void Seconds(double s) { Frames(int(s / kFrame + 0.5)); }

    // A pylon of a fixed light holding that many spirits, at pos under the holder.
    PylonHealthController* Pylon(glm::vec3 pos, int light, int spirits = 0) {
        engine.BeginBuild();
        GameObject* o = engine.CreateObject("Pylon", &holder->transform());
        o->SetTag("Pylon");
        o->transform().SetPosition(pos);
        o->AddComponent<Rigidbody>()->isKinematic = true;
        auto* sphere = o->AddComponent<SphereCollider>();
        sphere->isTrigger = true;
        sphere->radius = 2;
        auto* health = o->AddComponent<PylonHealthController>();
        health->config = true;
        health->config_health = light;
        health->config_WhiteElfCnt = spirits;
        o->AddComponent<PylonController>();
        engine.EndBuild();
        return health;
    }

    // A trigger of a tag at pos, optionally owned.
    GameObject* Touch(std::string_view tag, glm::vec3 pos, GameObject* owner = nullptr, float radius = 1) {
        GameObject* o = engine.CreateObject(std::string(tag));
        o->SetTag(std::string(tag));
        o->transform().SetPosition(pos);
        o->AddComponent<Rigidbody>()->isKinematic = true;
        auto* sphere = o->AddComponent<SphereCollider>();
        sphere->isTrigger = true;
        sphere->radius = radius;
        if (owner) o->AddComponent<OwnerHolder>()->SetOwner(owner);
        return o;
    }

    SmallBirdGenManager* flock = nullptr;
};

}  // namespace qv::test
