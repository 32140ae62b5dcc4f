/*
 * Maps a reward kind's identifier to the operation that grants it, as the single point through
 * which offers paid by video or by gems reach their reward.
 */
#include "game/ads/rewarded_ads_manager.hpp"

#include <array>
#include <utility>

#include "game/ads/reward_do_manager.hpp"

namespace qv {

namespace {

using R = RewardedAdsManager;
using D = RewardDoManager;

// A new kind needs a row here and a larger size; a size above the number of rows would leave
// entries with a null function.
constexpr std::array<std::pair<std::string_view, void (*)()>, 9> kRewards{{
    {R::PID_MultiReward, D::AsyncDoMulti},
    {R::PID_StraightReward, D::AsyncDoRewardStraight},
    {R::PID_StraightRewardGameOver, D::AsyncDoRewardStraightGameOver},
    {R::PID_DistanceLevelUp, D::AsyncDoDistanceLevelUp},
    {R::PID_FindSpecial, D::AsyncDoFindSpecial},
    {R::PID_HighGemRate, D::AsyncHighGemRate},
    {R::PID_Revive, D::AsyncDoRevive},
    {R::PID_NewGalaxy, D::AsyncDoNewGalaxy},
    {R::PID_ToRiddle, D::AsyncDoRiddle},
}};

}  // namespace

bool RewardedAdsManager::AdsShowComplete(std::string_view placementId) {
    for (const auto& [id, reward] : kRewards) {
        // Compares the text, not the pointer, so an identifier built at run time matches too.
        if (id != placementId) continue;
        lastReward = std::string(id);
        reward();
        // True means the grant has been queued, not that it has already happened.
        return true;
    }
    return false;
}

}  // namespace qv
