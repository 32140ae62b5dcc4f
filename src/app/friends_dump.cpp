/*
 * Takes three independent snapshots of the bird's friends: pylons by light, the companion flock,
 * and the white and guard spirits. Each function returns the same keys with or without an engine,
 * so a reader need not test for them. Counts of live objects are then zero, while some spirit
 * figures come from static members and do not depend on the scene.
 */
#include "app/friends_dump.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "game/creatures/coin_controller.hpp"
#include "game/creatures/guard_elf_controller.hpp"
#include "game/creatures/pylon_health_controller.hpp"
#include "game/creatures/small_bird_controller.hpp"
#include "game/creatures/small_bird_gen_manager.hpp"
#include "game/creatures/white_elf_pylon_sensors.hpp"
#include "game/creatures/white_elf_spirit_controller.hpp"
#include "game/frame/game_util.hpp"

namespace qv {

nlohmann::json PylonsDump() {
    nlohmann::json pylons = {{"0", 0}, {"1", 0}, {"2", 0}, {"3", 0}, {"4", 0}, {"total", 0}};
    if (const Engine* engine = Engine::CurrentOrNull()) {
        for (const PylonHealthController* pylon : engine->FindObjectsOfType<PylonHealthController>()) {
            const std::string level = std::to_string(pylon->health);
            // A light level without a key above is left out of the levels but still reaches the
            // total.
            if (pylons.contains(level)) pylons[level] = pylons[level].get<int>() + 1;
            pylons["total"] = pylons["total"].get<int>() + 1;
        }
    }
    return pylons;
}

nlohmann::json CompanionsDump() {
    nlohmann::json dump = {{"count", 0}, {"kinds", nlohmann::json::array()}, {"flying", 0}, {"farthest", 0}};
    const Engine* engine = Engine::CurrentOrNull();
    if (!engine) return dump;
    // "count" and "kinds" come from the flock's manager, while "flying" below counts the companion
    // objects found in the scene, so the two numbers can differ.
    if (const auto* flock = engine->FindObjectOfType<SmallBirdGenManager>(true)) {
        dump["count"] = flock->Count();
        dump["kinds"] = flock->small_bird_type_list;
    }
    const std::vector<SmallBirdController*> flying = engine->FindObjectsOfType<SmallBirdController>();
    dump["flying"] = flying.size();
    float farthest = 0;
    const glm::vec3 bird = GameUtil::GetPlayerPos();
    // Keeps the largest distance from the bird: companions at 3, 7 and 5 units give 7, and with
    // none flying it stays 0.
    for (const SmallBirdController* c : flying) farthest = std::max(farthest, glm::distance(c->transform().position(), bird));
    dump["farthest"] = farthest;
    return dump;
}

nlohmann::json SpiritsDump() {
    int white = 0, guard = 0, away = 0, gathering = 0;
    if (const Engine* engine = Engine::CurrentOrNull()) {
        for (const WhiteElfSpiritController* spirit : engine->FindObjectsOfType<WhiteElfSpiritController>()) {
            ++white;
            away += spirit->away;
        }
        for (const GuardElfController* spirit : engine->FindObjectsOfType<GuardElfController>()) {
            ++guard;
            // Both kinds of spirit add to the same sum, so one white and one guard spirit away
            // give 2.
            away += spirit->away();
            gathering += spirit->collectMode;
        }
    }
    // "wispsBurst", "guardsTouched" and "gemsGathered" are read from static members, not counted
    // in the loops above, so they do not drop when a spirit leaves the scene.
    return {{"white", white},
            {"guard", guard},
            {"away", away},
            {"wispsBurst", ColliDestroy4White::wispsBurst},
            {"gathering", gathering},
            {"guardsTouched", GuardElfController::gatherings},
            {"gemsGathered", CoinDestroyController::takenByGuards}};
}

}  // namespace qv
