/*
 * Builds a JSON snapshot of the wisps and the bird by asking the current engine afresh on each
 * call. Without an engine it still returns the wisp counts, all zero, so readers can rely on that
 * key.
 */
#include "app/danger_dump.hpp"

#include "engine/core/engine.hpp"
#include "game/creatures/ghost_sprite_controller.hpp"
#include "game/flight/enegy_controller.hpp"
#include "game/flight/sprite_health_manager.hpp"
#include "game/frame/game_util.hpp"

namespace qv {

nlohmann::json DangerDump() {
    nlohmann::json wisps = {{"1", 0}, {"2", 0}, {"3", 0}, {"total", 0}};
    const Engine* engine = Engine::CurrentOrNull();
    if (engine) {
        for (const GhostSpriteController* wisp : engine->FindObjectsOfType<GhostSpriteController>()) {
            const std::string type = std::to_string(wisp->GetType());
            // A strength with no key above, say 4, adds to the total only, so the total can exceed
            // the three counts together.
            if (wisps.contains(type)) wisps[type] = wisps[type].get<int>() + 1;
            wisps["total"] = wisps["total"].get<int>() + 1;
        }
    }
    nlohmann::json dump = {{"wisps", wisps}};
    // A null bird skips both blocks below, which leaves their keys out instead of writing zeros.
    GameObject* bird = engine ? GameUtil::GetPlayer() : nullptr;
    if (const auto* health = bird ? bird->GetComponent<PlayerSpriteHealthManager>() : nullptr) {
        dump["health"] = health->GetHealth();
        dump["healthDot"] = health->currentDotHealth;
        dump["maxHealth"] = health->GetMaxHealth();
    }
    if (const auto* enegy = bird ? bird->GetComponent<EnegyController>() : nullptr) {
        dump["enegy"] = enegy->GetEnegy();
        dump["enegyDot"] = enegy->dotEnegy;
        dump["maxEnegy"] = enegy->GetMaxEnegy();
    }
    return dump;
}

}  // namespace qv
