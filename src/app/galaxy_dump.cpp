/*
 * Describes the galaxy side of the game as JSON for the state dump, and lets a debug script act on
 * it. GalaxyDump reads the live objects afresh at each call: the shown galaxy's keys form the base
 * object, and the near flag, the placed galaxies and the record lists are added on top. The two
 * event handlers share one route to their target, from the current engine to the world and then
 * its riddle manager, and when a step is absent they log a warning and change nothing.
 */
#include "app/galaxy_dump.hpp"

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <utility>

#include "app/debug_event_fields.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input_script.hpp"
#include "game/flight/move_state_context.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/galaxy/galaxy_manager.hpp"
#include "game/galaxy/galaxy_riddle_manager.hpp"
#include "game/galaxy/galaxy_world_gen.hpp"
#include "game/galaxy/riddle_cube.hpp"
#include "game/galaxy/riddle_holder.hpp"
#include "game/galaxy/star_comp.hpp"
#include "game/progress/record_manager.hpp"

namespace qv {

namespace {

nlohmann::json RiddleJson(const RiddleHolder& r) {
    nlohmann::json links = nlohmann::json::array();
    for (const auto& nb : r.nbs) {
        // A neighbour whose reference gives no object is left out, so "links" can be shorter than
        // nbs.
        if (const RiddleHolder* o = nb.Get()) links.push_back(o->idx);
    }
    const glm::vec3 at = r.transform().position();
    return {{"idx", r.idx},
            {"kind", r.kind},
            {"crystals", r._riddleCubeSet.size()},
            {"lit", r.LitCount()},
            {"solved", r.complete},
            {"links", links},
            {"scramble", r.scramblePresses},
            {"x", at.x},
            {"y", at.y}};
}

nlohmann::json ShownGalaxy(const StarCompHolder& g) {
    nlohmann::json riddles = nlohmann::json::array();
    // Riddles linked either way, each pair once.
    std::set<std::pair<int, int>> links;
    // Without a riddle manager the section keeps the same keys, with an empty "riddles" array and
    // counts of 0.
    const GalaxyRiddleManager* m = g.galaxyRiddleManager();
    if (m) {
        for (const RiddleHolder* r : m->Riddles()) {
            riddles.push_back(RiddleJson(*r));
            for (const auto& nb : r->nbs) {
                // The smaller idx goes first, so a link from 3 to 1 and one from 1 to 3 both
                // become the pair (1, 3), which the set holds once.
                if (const RiddleHolder* o = nb.Get()) links.emplace(std::min(r->idx, o->idx), std::max(r->idx, o->idx));
            }
        }
    }
    return {{"name", g.galaxyName},
            {"stars", g.stars.size()},
            {"z", g.transform().position().z},
            {"maxNbCnt", m ? m->maxNbCnt() : 0},
            {"riddles", riddles},
            {"links", links.size()},
            {"highways", m ? m->highwaySet.size() : 0}};
}

nlohmann::json Placed(const GalaxyManager& spawner) {
    nlohmann::json placed = nlohmann::json::array();
    for (const auto& [segment, galaxy] : spawner.clusterDic) {
        nlohmann::json entry = {{"segment", segment}};
        if (const GameObject* o = galaxy.Get()) {
            const auto* stars = o->GetComponent<StarCompHolder>();
            const glm::vec3 at = o->transform().position();
            // An object that has no StarCompHolder still shows its position, under an empty name;
            // a null name is kept for a segment whose object is gone, and that entry has no
            // coordinates.
            entry.update({{"name", stars ? stars->galaxyName : ""}, {"x", at.x}, {"y", at.y}, {"z", at.z}});
        } else {
            entry["name"] = nullptr;
        }
        placed.push_back(entry);
    }
    return placed;
}

void TouchRiddle(const std::string& eventJson) {
    const nlohmann::json e = nlohmann::json::parse(eventJson);
    // contains must come before each [] because reading a missing key of a const json is
    // undefined. It is also false for JSON that is not an object, so a bare number or list ends in
    // the warning too.
    if (!e.contains("riddle") || !e["riddle"].is_number_integer() || !e.contains("crystal") ||
        !e["crystal"].is_number_integer()) {
        Log::Warning("riddle_touch: give whole numbers \"riddle\" and \"crystal\"");
        return;
    }
    const GalaxyWorldGen* world = Engine::CurrentOrNull() ? GalaxyWorldGen::Instance() : nullptr;
    const GalaxyRiddleManager* m = world ? world->CurrentRiddles() : nullptr;
    if (!m) {
        Log::Warning("riddle_touch: no galaxy is shown");
        return;
    }
    const int riddle = e["riddle"].get<int>(), crystal = e["crystal"].get<int>();
    for (RiddleHolder* r : m->Riddles()) {
        if (r->idx != riddle) continue;
        // The touch component sits on a child of the crystal, so three lookups can come up empty:
        // the crystal, its touch area and the component. All three end in the same warning.
        RiddleCube* cube = r->Cube(crystal);
        Transform* area = cube ? cube->transform().Find("RiddleTouchArea") : nullptr;
        RiddleTouch* touch = area ? area->gameObject().GetComponent<RiddleTouch>() : nullptr;
        if (!touch) {
            Log::Warning("riddle_touch: riddle " + std::to_string(riddle) + " has no crystal " + std::to_string(crystal));
            return;
        }
        touch->OnTouch();
        return;
    }
    Log::Warning("riddle_touch: the galaxy has no riddle " + std::to_string(riddle));
}

void VisitHighway(const std::string& eventJson) {
    DebugEventFields f("highway_visit", eventJson);
    const int wanted = f.Whole("highway", 0, std::numeric_limits<int>::max(), 0);
    if (f.bad()) return;
    const GalaxyWorldGen* world = Engine::CurrentOrNull() ? GalaxyWorldGen::Instance() : nullptr;
    const GalaxyRiddleManager* m = world ? world->CurrentRiddles() : nullptr;
    if (!m) {
        Log::Warning("highway_visit: no galaxy is shown");
        return;
    }
    int n = 0;
    for (const auto& [key, highway] : m->highwaySet) {
        const GameObject* road = highway.Get();
        // The count moves on only for roads that still exist, since the null test comes first.
        // With three highways and the second one gone, number 1 means the third.
        if (!road || n++ != wanted) continue;
        MoveStateContext::TransportTo(road->transform().position(), GameUtil::GetPlayerPos());
        return;
    }
    Log::Warning("highway_visit: the galaxy has no highway " + std::to_string(wanted));
}

}  // namespace

nlohmann::json GalaxyDump() {
    // Starts as an empty object, so that without an engine the section reads {} and not null.
    nlohmann::json dump = nlohmann::json::object();
    const Engine* engine = Engine::CurrentOrNull();
    if (!engine) return dump;
    if (const GalaxyWorldGen* world = GalaxyWorldGen::Instance()) {
        // This assignment replaces the whole object, so it has to stay ahead of the keys added
        // below.
        if (const StarCompHolder* g = world->Current()) dump = ShownGalaxy(*g);
    }
    const GameManager* game = GameManager::instance();
    // Reads false, and is still written, when there is no game manager.
    dump["near"] = game && game->NearRiddle();
    if (const auto* spawner = engine->FindObjectOfType<GalaxyManager>(true)) dump["placed"] = Placed(*spawner);
    // Without a record manager "met" and "solved" are left out altogether, which tells that case
    // from empty lists.
    if (const auto* records = engine->FindObjectOfType<RecordManager>(true)) {
        dump["met"] = records->_meet_constellation_name_list;
        dump["solved"] = records->_catch_constellation_name_list;
    }
    return dump;
}

void RegisterGalaxyDebugEvents() {
    InputScript::AddDebugHandler("riddle_touch", TouchRiddle);
    InputScript::AddDebugHandler("highway_visit", VisitHighway);
}

}  // namespace qv
