#pragma once
#include <string>
#include <vector>

#include "content/creatures/pylon_templates.hpp"
#include "content/galaxy/galaxy_templates.hpp"
#include "content/physics_layers.hpp"
#include "engine/tween/tween_system.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/galaxy/galaxy_riddle_manager.hpp"
#include "game/galaxy/riddle_cube.hpp"
#include "game/galaxy/riddle_holder.hpp"
#include "game/galaxy/star_comp.hpp"
#include "game/progress/progress_fixture.hpp"

namespace qv::test {

// The persistent managers over a store in memory, as for the records, in Galaxy mode unless a
// test says otherwise: tweens, the galaxy and pylon templates and the bird's ambience detector
// besides.
class GalaxyTest : public ProgressTest {
protected:
    GalaxyTest() {
        engine.AddSystem<TweenSystem>(engine);
        game = GameManager::instance();
        game->SetGameState(GameState::Galaxy);
        GameManager::nearRiddle = false;
        GameObject* detector = engine.CreateObject("AmbDetector", &bird->transform());
        detector->SetTag("AmbDetector");
        detector->SetLayer(PhysicsLayers::ambience);
        auto* sense = detector->AddComponent<SphereCollider>();
        sense->isTrigger = true;
        sense->radius = 1;
        RegisterGalaxyTemplates(engine.resources());
        RegisterPylonTemplates(engine.resources());
    }
    ~GalaxyTest() override { GameManager::nearRiddle = false; }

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

    GameManager* game = nullptr;
};

}  // namespace qv::test
