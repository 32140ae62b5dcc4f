#pragma once
#include <string>
#include <string_view>

namespace qv {

// The reward kinds by the identifiers a service that reports by placement uses, and what each
// pays: every offer's reward action is its kind's entry here.
struct RewardedAdsManager {
    static constexpr const char* PID_MultiReward = "MultiReward";
    static constexpr const char* PID_StraightReward = "StraightReward";
    static constexpr const char* PID_StraightRewardGameOver = "StraightRewardGameOver";
    static constexpr const char* PID_DistanceLevelUp = "DistanceLevelUp";
    static constexpr const char* PID_FindSpecial = "FindSpecial";
    static constexpr const char* PID_HighGemRate = "HighGemRate";
    static constexpr const char* PID_Revive = "Revive";
    static constexpr const char* PID_NewGalaxy = "NewGalaxy";
    static constexpr const char* PID_ToRiddle = "RandomRiddle";
    // The account of the second advertising service (none on this platform).
    static constexpr const char* gameId = "";

    // Runs the reward of the kind; false for an identifier no kind has.
    static bool AdsShowComplete(std::string_view placementId);
    // The kind last paid, for the state dump.
    static inline std::string lastReward;
};

}  // namespace qv
