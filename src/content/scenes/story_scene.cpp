#include "content/scenes/story_scene.hpp"

#include <string>

#include "content/creatures/pylon_templates.hpp"
#include "content/world/look_parts.hpp"
#include "content/world/world_layers.hpp"
#include "content/world/world_looks.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "game/creatures/pylon_controller.hpp"
#include "game/creatures/pylon_gate_controller.hpp"
#include "game/creatures/pylon_health_controller.hpp"
#include "game/flight/move_controller.hpp"
#include "game/flight/player_out.hpp"
#include "game/flight/sprite_act_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/modes/story/story1_manager.hpp"
#include "game/modes/story/story_flight.hpp"
#include "game/modes/story/story_road_end.hpp"
#include "game/modes/story/story_roads.hpp"
#include "game/modes/story/story_stages.hpp"

namespace qv {

namespace {

// Distances north of the start along the start column.
constexpr float kPylonAt = 200;
constexpr float kSealAt = 420;
constexpr float kGateAt = 800;
constexpr float kRoadEndAt = 1500;

constexpr glm::vec4 kNightSky{0.03f, 0.05f, 0.12f, 1};

GameObject* Object(Engine& engine, const char* name, Transform* parent, glm::vec3 at = {}) {
    GameObject* o = engine.CreateObject(name, parent);
    o->transform().SetPosition(at);
    return o;
}

template <class Road>
Road* RoadLayer(Engine& engine, const char* name, Transform* parent) {
    auto* road = Object(engine, name, parent)->AddComponent<Road>();
    road->CubeSize = 100;
    road->spawnCubeSizeRadius = 4;
    road->XAxis_spawnCubeSizeRadius = 0;
    road->init_null_size = 0;
    return road;
}

// The bird flies the story as its spirit: a bright orb instead of its body, pushed by the stick.
void SpiritBird(Engine& engine) {
    GameObject* bird = GameUtil::GetPlayer();
    if (!bird) return;
    const WorldLooks& looks = Looks();
    GameObject* elf = Object(engine, "Elf", &bird->transform(), bird->transform().position());
    LookPart(engine, elf->transform(), looks.sphere, looks.star, {}, glm::vec3(1.6f));
    LookPart(engine, elf->transform(), looks.sphere, looks.guardHalo, {}, glm::vec3(5));
    elf->SetActive(false);
    auto* form = bird->AddComponent<PlayerOut>();
    if (Transform* model = bird->transform().Find("FlyBody")) form->bird = &model->gameObject();
    form->elf = elf;
    auto* story = bird->AddComponent<MoveController4Story>();
    if (auto* normal = bird->GetComponent<MoveController>()) normal->SetEnabled(false);
    if (auto* act = bird->GetComponent<SpriteActManager>()) act->m_MoveController4Story = story;
    bird->AddComponent<OutForceReceiver4Story>();
}

// The night's moonlight until the sky's own clock lights the scene.
void NightLight(Engine& engine) {
    BuildSkyStandIn(engine, {"Moon", {0.6f, 0.7f, 1, 1}, 0.35f, kNightSky, 60, 900, {0.12f, 0.14f, 0.24f, 1}});
}

}  // namespace

GameObject* BuildStoryPylon(Engine& engine, Transform& stage, glm::vec3 at, StoryStageZero& zero) {
    GameObject* pylon = engine.Instantiate(PylonTemplatePath::pylon, &stage);
    pylon->SetName("StoryPylon");
    pylon->transform().SetPosition(at);
    // Dark and holding no spirits, so the bird's touch is what lights it.
    auto* light = pylon->GetComponent<PylonHealthController>();
    light->config = true;
    light->health = light->config_health = 0;
    light->WhiteElfCnt = light->config_WhiteElfCnt = 0;
    light->UpdateShow(true);
    const Ref<StoryStageZero> stageZero(&zero);
    light->_StoryStageZero = [stageZero](int step) {
        if (StoryStageZero* z = stageZero.Get()) z->SetStage(step);
    };
    // The scene event: the bird's touch pulls the pylon's story trigger.
    zero.pylonTouch = pylon->GetComponent<PylonController>()->touchedByBird.Add([lit = Ref<PylonHealthController>(light)] {
        if (PylonHealthController* l = lit.Get()) l->StoryTrigger();
    });
    zero.targetPylon = pylon;
    return pylon;
}

GameObject* BuildStoryGate(Engine& engine, Transform& stage, glm::vec3 at, StoryStageOne& stageOne) {
    GameObject* gate = engine.Instantiate(PylonTemplatePath::pylonGate, &stage);
    gate->transform().SetPosition(at);
    auto* control = gate->GetComponent<PylonGateController>();
    control->_StoryStageOne = [one = Ref<StoryStageOne>(&stageOne)] {
        if (StoryStageOne* s = one.Get()) s->Open1();
    };
    // Set for every enable, and now for the one the gate had as it was placed.
    if (GameObject* middle = control->middlePylon.Get()) {
        auto* light = middle->GetComponent<PylonHealthController>();
        light->config = true;
        light->health = light->config_health = 3;
        light->WhiteElfCnt = light->config_WhiteElfCnt = 0;
        light->UpdateShow(true);
    }
    // The gate's marker, shown by the split, is the star the bird flies on to.
    if (GameObject* mark = control->FlowPos.Get()) {
        mark->transform().SetLocalPosition({0, 40, 0});
        const WorldLooks& looks = Looks();
        LookPart(engine, mark->transform(), looks.sphere, looks.star, {}, glm::vec3(3));
    }
    return gate;
}

void BuildStoryScene(Engine& engine, GameObject& sceneState) {
    const WorldLooks& looks = Looks();
    const glm::vec3 start = GameUtil::absStart;
    auto north = [&start](float y, float x = 0) { return glm::vec3(start.x + x, start.y + y, 0); };
    SpiritBird(engine);
    NightLight(engine);

    auto* manager = sceneState.GetComponent<Story1Manager>();
    GameObject* stage0 = Object(engine, "Stage0", nullptr);
    GameObject* stage1 = Object(engine, "Stage1", nullptr);
    GameObject* stage2 = Object(engine, "Stage2", nullptr);
    manager->stages = {stage0, stage1, stage2};
    manager->Cur_Stage = 0;

    // The first stage: the start's road, the story pylon that starts the dawn, the seal across
    // the way on and the mark of the stage's end just beyond it.
    auto* zero = stage0->AddComponent<StoryStageZero>();
    RoadLayer<StoryFixRoad>(engine, "StoryFixRoad", &stage0->transform());
    BuildStoryPylon(engine, stage0->transform(), north(kPylonAt), *zero);
    GameObject* seal = Object(engine, "Seal", &stage0->transform(), north(kSealAt));
    LookPart(engine, seal->transform(), looks.bar, looks.boostRing, {}, {160, 3, 3});
    LookPart(engine, seal->transform(), looks.sphere, looks.gemHalo, {}, {170, 10, 4});
    zero->Seal = seal;
    GameObject* end = Object(engine, "End", &stage0->transform(), north(kSealAt + 30));
    LookPart(engine, end->transform(), looks.ring, looks.boostRing, {}, glm::vec3(14));
    zero->End = end;

    // The second stage: its first road, the gate of the big pylon, and the road the gate opens,
    // which ends the story.
    auto* one = stage1->AddComponent<StoryStageOne>();
    one->road0 = &RoadLayer<Story1Road>(engine, "Road0", &stage1->transform())->gameObject();
    BuildStoryGate(engine, stage1->transform(), north(kGateAt), *one);
    GameObject* road1 = &RoadLayer<Story2Road>(engine, "Road1", &stage1->transform())->gameObject();
    GameObject* roadEnd = Object(engine, "RoadEnd", &road1->transform(), north(kRoadEndAt));
    auto* endBox = roadEnd->AddComponent<BoxCollider>();
    endBox->isTrigger = true;
    endBox->size = {400, 20, 60};
    roadEnd->AddComponent<StoryRoadEnd>();
    LookPart(engine, roadEnd->transform(), looks.ring, looks.boostRing, {}, glm::vec3(30));
    road1->SetActive(false);
    one->road1 = road1;

    stage2->AddComponent<StoryStageTwo>();
    stage1->SetActive(false);
    stage2->SetActive(false);
}

}  // namespace qv
