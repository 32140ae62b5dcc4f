/*
 * Counts the wind flows and boost zones of the current scene for a snapshot, and registers the
 * script event that opens Flow through the player's settings. The event's handler looks up the
 * engine and the settings when it runs, not when it is registered, so registration needs neither.
 */
#include "app/flows_dump.hpp"

#include "app/debug_event_fields.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/input_script.hpp"
#include "game/creatures/flow_movers.hpp"
#include "game/flight/out_force_receiver.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/modes/flow/flow_parts.hpp"
#include "game/modes/flow/flow_ride_meter.hpp"
#include "game/profile/user_setting_manager.hpp"

namespace qv {

nlohmann::json FlowsDump() {
    const Engine* engine = Engine::CurrentOrNull();
    // The whole result is null here, not an object of zeros.
    if (!engine) return nullptr;
    // Wind flows only: the cells' river trails drift by the same mover.
    int live = 0, boost = 0;
    for (const FlowMove* flow : engine->FindObjectsOfType<FlowMove>()) {
        const std::string& name = flow->gameObject().name();
        // Each comparison adds 0 or 1, and a boost flow counts in both sums: two plain flows and
        // one boost flow give live 3 and boost 1.
        boost += name == PrefabPath::flowTailBoost;
        live += name == PrefabPath::flowTail || name == PrefabPath::flowTailBoost;
    }
    nlohmann::json dump = {{"live", live},
                           {"boostFlows", boost},
                           {"boostZones", engine->FindObjectsOfType<FlowBoostZone>().size()}};
    GameObject* bird = GameUtil::GetPlayer();
    const auto* receiver = bird ? bird->GetComponentInChildren<OutForceReceiver>() : nullptr;
    // False also when there is no bird or it has no receiver.
    dump["birdInside"] = receiver && receiver->InFlowZone();
    if (const auto* meter = engine->FindObjectOfType<FlowRideMeter>()) dump["insideShare"] = meter->InsideShare();
    return dump;
}

void RegisterFlowDebugEvents() {
    InputScript::AddDebugHandler("flow_open", [](const std::string& json) {
        DebugEventFields f("flow_open", json);
        Engine* engine = Engine::CurrentOrNull();
        UserSettingManager* settings = engine ? engine->FindObjectOfType<UserSettingManager>(true) : nullptr;
        if (!settings) return f.Report("there are no user settings to open it in");
        settings->ZenEnable();
    });
}

}  // namespace qv
