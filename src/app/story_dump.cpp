/*
 * Gathers the progress of the Story scene by looking up its stage objects in the running engine
 * and reading their fields. Only the stage manager is required. Each other lookup may come back
 * null, and its entries then fall back to -1, false or an empty list, so every non-null dump has
 * the same keys.
 */
#include "app/story_dump.hpp"

#include "engine/core/engine.hpp"
#include "game/creatures/pylon_gate_controller.hpp"
#include "game/creatures/pylon_health_controller.hpp"
#include "game/frame/sky.hpp"
#include "game/modes/story/story1_manager.hpp"
#include "game/modes/story/story_road_end.hpp"
#include "game/modes/story/story_stages.hpp"

namespace qv {

namespace {

// A reference that leads to no object counts as off.
bool On(const ObjectRef& o) {
    const GameObject* g = o.Get();
    return g && g->activeInHierarchy();
}

}  // namespace

nlohmann::json StoryDump() {
    const Engine* engine = Engine::CurrentOrNull();
    const Story1Manager* manager = engine ? Story1Manager::Instance() : nullptr;
    if (!manager) return nullptr;
    int stage = -1;
    // The loop runs on after a match, so the highest active index wins: with stages 1 and 2 both
    // on, the result is 2.
    for (size_t i = 0; i < manager->stages.size(); ++i) {
        if (On(manager->stages[i])) stage = int(i);
    }
    nlohmann::json dump = {{"stage", stage}, {"hour", Sky().Hour()}, {"clockHeld", Sky().ClockHeld()}};
    const auto* zero = engine->FindObjectOfType<StoryStageZero>(true);
    dump["pendingStep"] = zero ? zero->stage : -1;
    dump["skyAsked"] = zero ? zero->skyAsked : std::vector<std::string>{};
    dump["sealOn"] = zero && On(zero->Seal);
    // The story pylon is one of the sky's pylons: the bird's touch lights it.
    const GameObject* pylon = zero ? zero->targetPylon.Get() : nullptr;
    const auto* light = pylon ? pylon->GetComponent<PylonHealthController>() : nullptr;
    dump["pylonLight"] = light ? light->health : -1;
    // Split once, the gate shows its side pylons for good.
    const auto* gate = engine->FindObjectOfType<PylonGateController>(true);
    const GameObject* side = gate ? gate->leftPylon.Get() : nullptr;
    // Reads the side pylon's own switch, unlike On, which also depends on its parents.
    dump["gateSplit"] = side && side->activeSelf();
    const auto* one = engine->FindObjectOfType<StoryStageOne>(true);
    dump["road1Open"] = one && On(one->road1);
    const auto* end = engine->FindObjectOfType<StoryRoadEnd>(true);
    dump["ended"] = end && end->reached;
    return dump;
}

}  // namespace qv
