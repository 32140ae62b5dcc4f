#include "app/friends_debug_events.hpp"

#include <limits>
#include <optional>
#include <string>

#include <glm/geometric.hpp>

#include "app/debug_event_fields.hpp"
#include "content/creatures/pylon_templates.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/input_script.hpp"
#include "game/creatures/comp_coin_controller.hpp"
#include "game/creatures/pylon_health_controller.hpp"
#include "game/creatures/small_bird_gen_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/gen_util.hpp"
#include "game/frame/prefab_path.hpp"

namespace qv {

namespace {

// As deep below the bird as the cells place their pylons.
constexpr glm::vec3 kPylonDepth{0, 0, 8};

// The point "ahead" north and "aside" east of the bird; nothing without a bird.
std::optional<glm::vec3> NearBird(DebugEventFields& f, float ahead) {
    const glm::vec3 offset{f.Number("aside", 0), f.Number("ahead", ahead), 0};
    if (!GameUtil::GetPlayer()) {
        f.Report("there is no bird to place it by");
        return std::nullopt;
    }
    return GameUtil::GetPlayerPos() + offset;
}

void FreeCompanions(const std::string& json) {
    DebugEventFields f("companions", json);
    const int count = f.Whole("count", 1, SmallBirdGenManager::maxCompanions, 0);
    if (!count && !f.bad()) f.Report("give \"count\"");
    if (f.bad() || !GameUtil::GetPlayer()) return;
    for (int i = 0; i < count; ++i) SmallBirdGenManager::Instance().SmallBird();
}

// The pylon the last "pylon" event placed, while it lasts.
Ref<PylonHealthController>& LastPlaced() {
    static Ref<PylonHealthController> placed;
    return placed;
}

void PlacePylon(const std::string& json) {
    DebugEventFields f("pylon", json);
    const int light = f.Whole("light", 0, PylonHealthController::HealthLimit, 0);
    const std::optional<glm::vec3> at = NearBird(f, 100);
    if (f.bad() || !at) return;
    auto* pylon = GenUtil::UnderHolder(PylonTemplatePath::pylon, *at + kPylonDepth)->GetComponent<PylonHealthController>();
    if (!pylon) return;
    pylon->health = light;
    pylon->UpdateShow(true);
    LastPlaced() = pylon;
}

PylonHealthController* NearestPylon(const Engine& engine, const glm::vec3& to) {
    PylonHealthController* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (PylonHealthController* pylon : engine.FindObjectsOfType<PylonHealthController>()) {
        const float d = glm::distance(pylon->transform().position(), to);
        if (d < best) {
            best = d;
            nearest = pylon;
        }
    }
    return nearest;
}

void HitPylon(const std::string& json) {
    DebugEventFields f("pylon_hit", json);
    const Engine* engine = Engine::CurrentOrNull();
    if (!engine || !GameUtil::GetPlayer()) return f.Report("there is no bird");
    PylonHealthController* pylon = LastPlaced().Get();
    if (!pylon || !pylon->gameObject().activeInHierarchy()) pylon = NearestPylon(*engine, GameUtil::GetPlayerPos());
    if (!pylon) return f.Report("there is no pylon in the sky");
    if (f.Has("ahead") || f.Has("aside")) {
        const std::optional<glm::vec3> at = NearBird(f, 0);
        if (f.bad() || !at) return;
        pylon->transform().SetPosition(*at + kPylonDepth);
    }
    pylon->Change(1);
}

void PlaceGemRing(const std::string& json) {
    DebugEventFields f("gem_ring", json);
    const int rings = f.Whole("rings", 1, 5, 3);
    const std::optional<glm::vec3> at = NearBird(f, 150);
    if (f.bad() || !at) return;
    // Its rings are laid out a moment after it is enabled, so the count set now is the one built.
    if (auto* ring = GenUtil::UnderHolder(PrefabPath::compCoin, *at)->GetComponent<CompCoinController>()) {
        ring->SetTotalLevel(rings);
        ring->KeepNearStart();
    }
}

}  // namespace

void RegisterFriendsDebugEvents() {
    InputScript::AddDebugHandler("companions", FreeCompanions);
    InputScript::AddDebugHandler("pylon", PlacePylon);
    InputScript::AddDebugHandler("pylon_hit", HitPylon);
    InputScript::AddDebugHandler("gem_ring", PlaceGemRing);
}

}  // namespace qv
