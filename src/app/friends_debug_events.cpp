#include "app/friends_debug_events.hpp"

#include <limits>
#include <optional>
#include <string>

#include <glm/geometric.hpp>

#include "app/debug_event_fields.hpp"
#include "content/creatures/pylon_templates.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/input_script.hpp"
#include "game/creatures/attract_move.hpp"
#include "game/creatures/comp_coin_controller.hpp"
#include "game/creatures/guard_elf_controller.hpp"
#include "game/creatures/pylon_health_controller.hpp"
#include "game/creatures/small_bird_gen_manager.hpp"
#include "game/frame/async_util.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/gen_util.hpp"
#include "game/frame/prefab_path.hpp"

namespace qv {

namespace {

// A ring releases its guard spirit this long after it is placed.
constexpr double kGuardReleased = 0.35;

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

// The ring's guard spirit, once the ring has released it, brought to hover still at x, y over the
// ring at its gems' height, where a picture shows both (and the bird cannot reach it).
void BringGuard(const Ref<CompCoinController>& ring, glm::vec2 to) {
    CompCoinController* placed = ring.Get();
    auto* guard = placed ? placed->gameObject().GetComponentInChildren<GuardElfController>() : nullptr;
    if (!guard) return;
    guard->transform().SetPosition({to, placed->transform().position().z});
    if (AttractMove* mover = guard->mover()) {
        mover->Speed(0);
        mover->_can_move = false;
    }
}

void PlaceGemRing(const std::string& json) {
    DebugEventFields f("gem_ring", json);
    const int rings = f.Whole("rings", 1, 5, 3);
    const std::optional<int> guardAhead = f.WholeIfGiven("guard_ahead", 0, 500);
    if (guardAhead && rings < 2) f.Report("a guard spirit watches rings of 2 or more");
    const std::optional<glm::vec3> at = NearBird(f, 150);
    if (f.bad() || !at) return;
    // Its rings are laid out a moment after it is enabled, so the count set now is the one built.
    auto* ring = GenUtil::UnderHolder(PrefabPath::compCoin, *at)->GetComponent<CompCoinController>();
    if (!ring) return;
    ring->SetTotalLevel(rings);
    ring->KeepNearStart();
    if (!guardAhead) return;
    const glm::vec2 to = glm::vec2(GameUtil::GetPlayerPos()) + glm::vec2(f.Number("aside", 0), float(*guardAhead));
    AsyncUtil::Delay(kGuardReleased, [placed = Ref<CompCoinController>(ring), to] { BringGuard(placed, to); });
}

}  // namespace

void RegisterFriendsDebugEvents() {
    InputScript::AddDebugHandler("companions", FreeCompanions);
    InputScript::AddDebugHandler("pylon", PlacePylon);
    InputScript::AddDebugHandler("pylon_hit", HitPylon);
    InputScript::AddDebugHandler("gem_ring", PlaceGemRing);
}

}  // namespace qv
