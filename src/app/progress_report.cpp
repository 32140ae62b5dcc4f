/*
 * Connects the game's progress managers to the state dump and the summary figures. ReportProgress
 * only stores functions; the managers are looked up each time one is called, so it can run before
 * they exist. A missing score manager then reads as null in the dump but 0 in the summary.
 */
#include "app/progress_report.hpp"

#include "app/run_report.hpp"
#include "app/state_dump.hpp"
#include "engine/core/engine.hpp"
#include "game/progress/coin_manager.hpp"
#include "game/progress/current_play_record_manager.hpp"
#include "game/progress/round_score_manager.hpp"

namespace qv {

namespace {


nlohmann::json Score() {
    const auto* score = StateDump::Find<RoundScoreManager>();
    if (!score) return nullptr;
    return {{"total", score->totalScore}, {"multi", score->scoreMulti}, {"bestCombo", score->best_contiScore}};
}

nlohmann::json Run() {
    const CurrentPlayRecordManager& run = CurrentPlayRecordManager::Instance();
    return {{"_addLevel", run._addLevel},
            {"fly_distance", run.fly_distance},
            {"ghost_destroyed", run.ghost_destroyed},
            {"collect", run.collect},
            {"revive_cnt", run.revive_cnt},
            {"straight_add_gem_ads", run.straight_add_gem_ads},
            {"over_already_multi", run.over_already_multi}};
}

// The cast to json on both branches gives the conditional one type; null means no manager, which
// differs from an account of 0.
nlohmann::json Coins() {
    const auto* coins = StateDump::Find<CoinManager>();
    return coins ? nlohmann::json(coins->Coins) : nlohmann::json(nullptr);
}

}  // namespace

// Calling this again is harmless: sections and figures of the same name are replaced, not added
// twice.
void ReportProgress() {
    StateDump::AddSection("score", Score);
    StateDump::AddSection("run", Run);
    StateDump::AddSection("coins", Coins);
    RunFigures::score = [] {
        const auto* score = StateDump::Find<RoundScoreManager>();
        return score ? (long long)score->totalScore : 0LL;
    };
    RunFigures::gems = [] { return (long long)CurrentPlayRecordManager::Instance().collect; };
    RunFigures::wispsDestroyed = [] { return (long long)CurrentPlayRecordManager::Instance().ghost_destroyed; };
}

}  // namespace qv
