/*
 * Handles a script event that places a gem ring: both values are checked first, then the ring is
 * created and told its ring count before it lays itself out.
 */
#include "app/gem_ring_pick.hpp"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input_script.hpp"
#include "game/creatures/comp_coin_controller.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/gen_util.hpp"
#include "game/frame/prefab_path.hpp"

namespace qv {

namespace {

void PlaceGemRing(const std::string& eventJson) {
    const nlohmann::json e = nlohmann::json::parse(eventJson);
    const nlohmann::json ahead = e.value("ahead", nlohmann::json(60));
    const nlohmann::json rings = e.value("rings", nlohmann::json(1));
    // The type tests come first because get throws on a value that is not a number. Of the whole
    // numbers, 1 and 5 pass while 0 and 6 are refused.
    if (!ahead.is_number() || !rings.is_number_integer() || rings.get<int>() < 1 || rings.get<int>() > 5) {
        Log::Warning("gem_ring: \"ahead\" must be a number and \"rings\" a whole number from 1 to 5");
        return;
    }
    // North is +y: with the bird at y 100 and the default of 60, the ring stands at y 160.
    const glm::vec3 at = GameUtil::GetPlayerPos() + glm::vec3(0, ahead.get<float>(), 0);
    GameObject* ring = GenUtil::UnderHolder(PrefabPath::compCoin, at);
    // Its rings are laid out a moment after it is enabled, so the count set now is the one built.
    if (auto* composition = ring ? ring->GetComponent<CompCoinController>() : nullptr) {
        composition->SetTotalLevel(rings.get<int>());
        composition->KeepNearStart();
    }
}

}  // namespace

void RegisterGemRingDebugEvent() { InputScript::AddDebugHandler("gem_ring", PlaceGemRing); }

}  // namespace qv
