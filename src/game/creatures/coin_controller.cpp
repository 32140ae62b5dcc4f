#include "game/creatures/coin_controller.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "game/frame/gen_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/tag_constant.hpp"

namespace qv {

bool CoinDestroyController::TakesGems(const GameObject& other) {
    for (std::string_view tag : {TagConstant::PlayerGoodTouch, TagConstant::SmallBird0, TagConstant::GuardElf,
                                 TagConstant::CollectWave4Gem, TagConstant::CollectWave}) {
        if (other.CompareTag(tag)) return true;
    }
    return false;
}

void CoinDestroyController::OnTriggerEnter(Collider& other) {
    // Two takers touching in one step take it once: the engine calls no contact of an object the
    // first one sent back to the pool.
    if (!TakesGems(other.gameObject())) return;
    if (other.gameObject().CompareTag(TagConstant::GuardElf)) ++takenByGuards;
    collected();
}

void CoinDestroyController::collected() {
    if (onCollected) onCollected();
    GenUtil::CollectWave4Gem(transform().position());
    Transform* gem = transform().parent();
    ObjectPool::Instance().RecycleObj(gem ? &gem->gameObject() : &gameObject());
}

}  // namespace qv
