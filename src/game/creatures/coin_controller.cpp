#include "game/creatures/coin_controller.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "game/frame/gen_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/tag_constant.hpp"
#include "game/progress/current_play_record_manager.hpp"

namespace qv {

bool CoinDestroyController::TakesGems(const GameObject& other) {
    for (std::string_view tag : {TagConstant::PlayerGoodTouch, TagConstant::SmallBird0, TagConstant::GuardElf,
                                 TagConstant::CollectWave4Gem, TagConstant::CollectWave}) {
        if (other.CompareTag(tag)) return true;
    }
    return false;
}

void CoinDestroyController::OnTriggerEnter(Collider& other) {
    // Two takers touching in the same step: the first one took it.
    if (!gameObject().activeInHierarchy() || !TakesGems(other.gameObject())) return;
    collected();
}

void CoinDestroyController::collected() {
    CurrentPlayRecordManager::Instance().UpdateCollect();
    GenUtil::CollectWave4Gem(transform().position());
    Transform* gem = transform().parent();
    ObjectPool::Instance().RecycleObj(gem ? &gem->gameObject() : &gameObject());
}

}  // namespace qv
