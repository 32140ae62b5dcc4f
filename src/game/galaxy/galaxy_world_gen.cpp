/*
 * Chooses a galaxy name, empties the world and hangs one new galaxy near the bird. The scene's
 * start and a move to a new galaxy both end in GenByNameOne, which clears before it builds. The
 * only state kept is a handle to the current star holder; the riddles, the name and the highway
 * lookup are reached through it, and give null or an empty string while no galaxy stands.
 */
#include "game/galaxy/galaxy_world_gen.hpp"

#include "engine/core/engine.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/gen_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/recycling_helpers.hpp"
#include "game/frame/rnd_util.hpp"
#include "game/frame/str_util.hpp"
#include "game/galaxy/galaxy_message.hpp"
#include "game/galaxy/galaxy_riddle_manager.hpp"
#include "game/galaxy/star_comp.hpp"
#include "game/progress/current_play_record_manager.hpp"
#include "game/progress/record_manager.hpp"

namespace qv {

std::string GalaxyWorldGen::StartName() {
    const auto* records = Engine::Current().FindObjectOfType<RecordManager>(true);
    // Without a record manager the choice falls through to a random name, just as when no galaxy
    // was met.
    if (records) {
        if (std::optional<std::string> last = records->GetLastUnLight()) return *last;
    }
    return StrUtil::GetRndGalaxyName();
}

void GalaxyWorldGen::Start() { GenByNameOne(StartName()); }

void GalaxyWorldGen::ToNewGalaxy(const std::string& name) {
    CurrentPlayRecordManager::Instance().Reset();
    GenByNameOne(name);
}

void GalaxyWorldGen::GenByNameOne(const std::string& name) {
    // Clearing has to come before GenGalaxy, since it drops current_ and recycles the active
    // children of this world.
    ClearWorld();
    ReplaceByGalaxyMessage(GalaxyMessage::Meet, name);
    if (GameObject* holder = GameUtil::GetHolder()) ObjectHolder::Clean(holder);
    GenGalaxy(name);
}

void GalaxyWorldGen::GenGalaxy(const std::string& name) {
    const glm::vec3 bird = GameUtil::GetPlayerPos();
    // A bird at x 100, y 200 gets a galaxy with x between about -400 and 600 and y between about
    // 200 and 1700: sideways either way, but never below the bird.
    const glm::vec3 at{bird.x + float(RndUtil::Range(-spreadX, spreadX)), bird.y + float(RndUtil::Range(0, spreadY)),
                       galaxyZ};
    GameObject* galaxy = GenUtil::GenPylonCompHolder(&transform(), at);
    auto* stars = galaxy->GetComponent<StarCompHolder>();
    // Set before GenByName, so a call to Current() or CurrentRiddles() made during the build
    // already finds the new galaxy.
    current_ = stars;
    if (stars) stars->GenByName(name);
}

void GalaxyWorldGen::ClearWorld() {
    // A copy: each return takes the object out from under the world.
    std::vector<ObjectRef> children;
    for (Transform* c : transform().children()) children.push_back(c->gameObject().ref());
    for (const ObjectRef& c : children) {
        // The handle is resolved again at its turn, as recycling an earlier child may have ended
        // this one; inactive children are left where they are.
        if (GameObject* o = c.Get(); o && o->activeSelf()) ObjectPool::Instance().RecycleCleanStatusAsGoRoot(o);
    }
    current_.Reset();
}

GalaxyRiddleManager* GalaxyWorldGen::CurrentRiddles() const {
    const StarCompHolder* stars = current_.Get();
    return stars ? stars->galaxyRiddleManager() : nullptr;
}

std::string GalaxyWorldGen::CurrentName() const {
    const StarCompHolder* stars = current_.Get();
    return stars ? stars->galaxyName : std::string();
}

GameObject* GalaxyWorldGen::GetAuroBy(const StarComp* star) const {
    const GalaxyRiddleManager* m = CurrentRiddles();
    return m ? m->GetAuroByStarComp(star) : nullptr;
}

}  // namespace qv
